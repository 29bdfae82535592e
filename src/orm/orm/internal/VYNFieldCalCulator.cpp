#include "VYNFieldCalCulator.h"

VYNFieldCalCulator::VYNFieldCalCulator(const QString &text, void *data)
    : m_text(text)
    , m_data(data)
{
}

VYNFieldCalCulator::~VYNFieldCalCulator() = default;
