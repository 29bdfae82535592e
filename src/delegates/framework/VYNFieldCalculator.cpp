#include "VYNFieldCalculator.h"

VYNFieldCalculator::VYNFieldCalculator(VYNBusinessDelegate *owner, const QString &fieldName)
    : m_owner(owner)
    , m_fieldName(fieldName)
{
}

VYNFieldCalculator::~VYNFieldCalculator() = default;
