#pragma once

#include "vyndbeventservice_global.h"

// Lets an observer defer its recalculation while a batch runs: inside an
// interception it only notes what to do, and the outermost end runs
// doDelayCalc once for everything noted.
class VYNDBEVENTSERVICE_EXPORT VYNEventInterceptor
{
public:
    VYNEventInterceptor() = default;
    VYNEventInterceptor(const VYNEventInterceptor &) = default;
    VYNEventInterceptor &operator=(const VYNEventInterceptor &) = default;
    virtual ~VYNEventInterceptor();

    void beginIntercept();
    // An end without a begin keeps the depth at 0 and still runs doDelayCalc.
    void endIntercept();
    bool isInterceptState() const;

protected:
    // Runs the noted work; called with nothing noted it must do nothing.
    virtual void doDelayCalc();

private:
    int m_interceptDepth = 0;
};
