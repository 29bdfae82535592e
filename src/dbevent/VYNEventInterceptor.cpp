#include "VYNEventInterceptor.h"

VYNEventInterceptor::~VYNEventInterceptor() = default;

void VYNEventInterceptor::beginIntercept()
{
    ++m_interceptDepth;
}

void VYNEventInterceptor::endIntercept()
{
    if (m_interceptDepth > 0)
        --m_interceptDepth;
    if (m_interceptDepth == 0)
        doDelayCalc();
}

bool VYNEventInterceptor::isInterceptState() const
{
    return m_interceptDepth > 0;
}

void VYNEventInterceptor::doDelayCalc()
{
}
