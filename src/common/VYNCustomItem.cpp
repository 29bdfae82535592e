#include "VYNCustomItem.h"

#include <kvdcommon.h>

VYNCustomItem::~VYNCustomItem() = default;

QString VYNCustomItem::asString(const QString &name)
{
    return getValue(name);
}

void VYNCustomItem::setAsString(const QString &name, const QString &value)
{
    setValue(name, value);
}

int VYNCustomItem::asInterger(const QString &name)
{
    return strToIntDef(getValue(name), 0);
}

void VYNCustomItem::setAsInteger(const QString &name, const int &value)
{
    setValue(name, intToStr(value));
}

double VYNCustomItem::asFloat(const QString &name)
{
    return strToFloatDef(getValue(name), 0.0);
}

void VYNCustomItem::setAsFloat(const QString &name, const double &value)
{
    setValue(name, floatToStr(value));
}

bool VYNCustomItem::asBool(const QString &name)
{
    return strToBoolDef(getValue(name), false);
}

void VYNCustomItem::setAsBool(const QString &name, const bool &value)
{
    setValue(name, boolToStr(value, false));
}

bool VYNCustomItem::isNull(const QString &name)
{
    return getValue(name) == QLatin1String("");
}

void VYNCustomItem::setAsNull(const QString &name)
{
    setValue(name, QString(QLatin1String("")));
}
