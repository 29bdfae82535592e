#include "VYNInnerRLProjectConsts.h"

#include <QStringList>

namespace VYNInnerRLProjectConsts {

namespace {

const QStringList InnerRLProjectGuids = {QStringLiteral("{ca29577c-c28a-49c7-a42e-1b57df2a5abf}")};

} // namespace

bool isInnerRLProject(const QString &projectGuid)
{
    return InnerRLProjectGuids.contains(projectGuid, Qt::CaseSensitive);
}

} // namespace VYNInnerRLProjectConsts
