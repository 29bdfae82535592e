#include "VYNCommandLinePreambleFlag.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>

VYNCommandLinePreambleFlag::VYNCommandLinePreambleFlag()
{
    if (!QCoreApplication::instance())
        return;
    const QCommandLineOption activate(QStringLiteral("activate_preamble"), QString(), QStringLiteral("activate_preamble"));
    const QCommandLineOption mark(QStringLiteral("mark_preamble_bill"), QString(), QStringLiteral("mark_preamble_bill"));
    QCommandLineParser parser;
    parser.addOption(activate);
    parser.addOption(mark);
    // Unknown options and parse errors leave the defaults in place.
    parser.parse(QCoreApplication::arguments());
    if (parser.isSet(activate))
        m_activated = parser.value(activate) != QLatin1String("0");
    if (parser.isSet(mark))
        m_markBill = parser.value(mark) == QLatin1String("1");
}

const VYNCommandLinePreambleFlag &VYNCommandLinePreambleFlag::instance()
{
    static const VYNCommandLinePreambleFlag flags;
    return flags;
}

bool VYNCommandLinePreambleFlag::isActivated()
{
    return instance().m_activated;
}

bool VYNCommandLinePreambleFlag::isMarkBill()
{
    return instance().m_markBill;
}
