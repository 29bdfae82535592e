#include "vynappswitch.h"

#include <QCoreApplication>
#include <QVariant>

namespace vynappswitch {

bool isOn(const char *name)
{
    const QCoreApplication *app = QCoreApplication::instance();
    return app && app->property(name).toBool();
}

void setOn(const char *name, bool on)
{
    if (QCoreApplication *app = QCoreApplication::instance())
        app->setProperty(name, on);
}

Scope::Scope(const char *name, bool on)
    : m_name(name)
    , m_previous(isOn(name))
{
    setOn(name, on);
}

Scope::~Scope()
{
    setOn(m_name, m_previous);
}

} // namespace vynappswitch
