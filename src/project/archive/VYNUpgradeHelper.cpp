#include "VYNUpgradeHelper.h"

#include <QStringList>

namespace {

int versionPart(const QStringList &parts, int index)
{
    if (index >= parts.size())
        return 0;
    bool ok = false;
    const int value = parts.at(index).trimmed().toInt(&ok, 10);
    return ok ? value : 0;
}

} // namespace

VYNUpgradeHelper::VYNVerComResult VYNUpgradeHelper::compareTaskVersionStr(const QString &left, const QString &right,
                                                                          bool withFirstPart)
{
    static const QString newest = QStringLiteral("0.0.0.0");
    if (left.isEmpty())
        return VerLower;
    if (right.isEmpty() || left == newest)
        return VerHigher;
    if (right == newest)
        return VerLower;
    const QStringList a = left.split(QLatin1Char('.'));
    const QStringList b = right.split(QLatin1Char('.'));
    // Most significant part first: "2.0.1.0" is above "2.0.0.5".
    for (int index = withFirstPart ? 0 : 1; index < 4; ++index) {
        const int x = versionPart(a, index);
        const int y = versionPart(b, index);
        if (x != y)
            return x < y ? VerLower : VerHigher;
    }
    return VerEqual;
}
