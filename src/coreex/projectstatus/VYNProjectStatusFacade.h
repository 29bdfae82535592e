#pragma once

#include "vyncoreex_global.h"

#include "IVYNSingleton.h"
#include "VYNProjectStatus.h"

class IVYNProject;

// Holds the status of the project registered last: the controller registers a
// project when it makes it current, and closing it measures it before the usage
// event is sent.
class VYNCOREEX_EXPORT VYNProjectStatusFacade : public IVYNSingleton<VYNProjectStatusFacade>
{
    friend class IVYNSingleton<VYNProjectStatusFacade>;

public:
    // Null is ignored; the registered project is measured, another one registered.
    void notify(IVYNProject *project);
    QString toJsonStr() const;

protected:
    VYNProjectStatusFacade();
    ~VYNProjectStatusFacade();

private:
    VYNProjectStatus m_status;
    IVYNProject *m_project = nullptr;
};
