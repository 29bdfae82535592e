#include "VYNProjectStatus.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Started when the library is loaded, which is at program start.
const QElapsedTimer &programClock()
{
    static const QElapsedTimer timer = [] {
        QElapsedTimer started;
        started.start();
        return started;
    }();
    return timer;
}

const QElapsedTimer &s_startedAtLoad = programClock();

} // namespace

VYNProjectStatus::VYNProjectStatus()
    : startClock(clock())
    , endClock(startClock)
{
}

int VYNProjectStatus::clock()
{
    return int(programClock().elapsed());
}

QString VYNProjectStatus::toJsonStr() const
{
    QJsonObject object;
    object.insert(QStringLiteral("Projduration"), (endClock - startClock) / 1000);
    object.insert(QStringLiteral("BillElemCount"), billElementCount);
    object.insert(QStringLiteral("BillItemCount"), billItemCount);
    object.insert(QStringLiteral("PDFCount"), pdfCount);
    object.insert(QStringLiteral("PDFPages"), pdfPages);
    // QJsonObject keeps its keys sorted, so the text is the same for the same status.
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}
