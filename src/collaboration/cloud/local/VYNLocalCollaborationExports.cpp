// The factories of the local back end that the collaboration loader resolves by
// name. Login, permissions, messages and ids behave as the cloud library's.

#include "VYNCWOCR.h"
#include "VYNLocalCWCommonImpl.h"
#include "VYNLocalCWFileServiceImpl.h"
#include "VYNLocalCWIDManagerImpl.h"
#include "VYNLocalCWLoginImpl.h"
#include "VYNLocalCWMessageImpl.h"
#include "VYNLocalCWProjectDataImpl.h"
#include "VYNLocalCWProjectListImpl.h"
#include "VYNLocalCWProjectPermissionImpl.h"
#include "VYNLocalCWUserImpl.h"
#include "VYNLog.h"
#include "VYNNetwork.h"

#define VYN_LOCAL_EXPORT extern "C" Q_DECL_EXPORT

namespace {

// Services of this back end that are not written yet: the caller gets no object
// and the log says why, rather than an object that pretends to work.
template <typename Service>
void notBuiltYet(Service **service, const char *factory)
{
    *service = nullptr;
    VYN_LOG_ERROR(QStringLiteral("VYNLocalCollaboration: %1 not built yet").arg(QLatin1String(factory)));
}

} // namespace

VYN_LOCAL_EXPORT void initLoginManager(VYNCWLogin **service)
{
    *service = new VYNLocalCWLoginImpl();
}

VYN_LOCAL_EXPORT void initUserManager(VYNCWUser **service)
{
    *service = new VYNLocalCWUserImpl();
}

VYN_LOCAL_EXPORT void initProjectPermissionManager(VYNCWProjectPermission **service)
{
    *service = new VYNLocalCWProjectPermissionImpl();
}

VYN_LOCAL_EXPORT void initMessage(VYNCWMessage **service)
{
    *service = new VYNLocalCWMessageImpl();
}

VYN_LOCAL_EXPORT void initProjectListManager(VYNCWProjectList **service)
{
    *service = new VYNLocalCWProjectListImpl();
}

// The loader asks for the project list under this name.
VYN_LOCAL_EXPORT void initProjectGroupListManager(VYNCWProjectList **service)
{
    *service = new VYNLocalCWProjectListImpl();
}

VYN_LOCAL_EXPORT void initProjectDataSynchronizer(VYNCWProjectData **service)
{
    *service = new VYNLocalCWProjectDataImpl();
}

VYN_LOCAL_EXPORT void initIdManager(VYNCWIDManager **service)
{
    *service = new VYNLocalCWIDManagerImpl();
}

VYN_LOCAL_EXPORT void initOcr(VYNCWOCR **service)
{
    notBuiltYet(service, "initOcr");
}

VYN_LOCAL_EXPORT void initFileService(VYNCWFileService **service)
{
    *service = new VYNLocalCWFileServiceImpl();
}

VYN_LOCAL_EXPORT void initCommon(VYNCWCommon **service)
{
    *service = new VYNLocalCWCommonImpl();
}

// Drops the transport with its token; the next request starts a fresh one.
VYN_LOCAL_EXPORT void releaseNetwork()
{
    VYNNetwork::delInstance();
}
