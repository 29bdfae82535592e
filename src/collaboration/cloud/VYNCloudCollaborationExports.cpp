// The factories the collaboration loader resolves by name, and releaseNetwork.

#include "VYNCWCommon.h"
#include "VYNCWFileService.h"
#include "VYNCWIDManager.h"
#include "VYNCWOCR.h"
#include "VYNCWProjectData.h"
#include "VYNCWProjectList.h"
#include "VYNCloudCWCommonImpl.h"
#include "VYNCloudCWFileServiceImpl.h"
#include "VYNCloudCWIDManagerImpl.h"
#include "VYNCloudCWLoginImpl.h"
#include "VYNCloudCWMessageImpl.h"
#include "VYNCloudCWProjectDataImpl.h"
#include "VYNCloudCWProjectListImpl.h"
#include "VYNCloudCWProjectPermissionImpl.h"
#include "VYNCloudCWUserImpl.h"
#include "VYNLog.h"
#include "VYNNetwork.h"

#define VYN_CLOUD_EXPORT extern "C" Q_DECL_EXPORT

namespace {

// Services of this back end that are not written yet: the caller gets no object
// and the log says why, rather than an object that pretends to work.
template <typename Service>
void notBuiltYet(Service **service, const char *factory)
{
    *service = nullptr;
    VYN_LOG_ERROR(QStringLiteral("VYNCloudCollaboration: %1 not built yet").arg(QLatin1String(factory)));
}

} // namespace

VYN_CLOUD_EXPORT void initLoginManager(VYNCWLogin **service)
{
    *service = new VYNCloudCWLoginImpl();
}

VYN_CLOUD_EXPORT void initUserManager(VYNCWUser **service)
{
    *service = new VYNCloudCWUserImpl();
}

VYN_CLOUD_EXPORT void initProjectPermissionManager(VYNCWProjectPermission **service)
{
    *service = new VYNCloudCWProjectPermissionImpl();
}

VYN_CLOUD_EXPORT void initMessage(VYNCWMessage **service)
{
    *service = new VYNCloudCWMessageImpl();
}

VYN_CLOUD_EXPORT void initProjectListManager(VYNCWProjectList **service)
{
    *service = new VYNCloudCWProjectListImpl();
}

// The loader asks for the project list under this name.
VYN_CLOUD_EXPORT void initProjectGroupListManager(VYNCWProjectList **service)
{
    *service = new VYNCloudCWProjectListImpl();
}

VYN_CLOUD_EXPORT void initProjectDataSynchronizer(VYNCWProjectData **service)
{
    *service = new VYNCloudCWProjectDataImpl();
}

VYN_CLOUD_EXPORT void initIdManager(VYNCWIDManager **service)
{
    *service = new VYNCloudCWIDManagerImpl();
}

VYN_CLOUD_EXPORT void initOcr(VYNCWOCR **service)
{
    notBuiltYet(service, "initOcr");
}

VYN_CLOUD_EXPORT void initFileService(VYNCWFileService **service)
{
    *service = new VYNCloudCWFileServiceImpl();
}

VYN_CLOUD_EXPORT void initCommon(VYNCWCommon **service)
{
    *service = new VYNCloudCWCommonImpl();
}

// Drops the transport with its token; the next request starts a fresh one.
VYN_CLOUD_EXPORT void releaseNetwork()
{
    VYNNetwork::delInstance();
}
