# The link table: for each deliverable, the suite targets it may link. LINKS is
# the overview's layout ("Deliverable X ... links A, B and C"); STANDINS are the
# platform stand-ins (src/platform) that replace closed libraries it uses. Qt,
# pkg-config and system libraries are not suite targets and are not listed.
# vyn_add_target refuses a library, plug-in or program that links a suite target
# its line does not name, and a library or plug-in that has no line. Targets
# under tests/ and bench/ are not shipped and may link any suite target.

# Declares one deliverable and what it may link.
function(vyn_deliverable name)
    cmake_parse_arguments(ARG "" "" "LINKS;STANDINS" ${ARGN})
    set_property(GLOBAL APPEND PROPERTY VYN_LINK_TABLE ${name})
    set_property(GLOBAL PROPERTY VYN_LINKS_${name} ${ARG_LINKS} ${ARG_STANDINS})
endfunction()

vyn_deliverable(VYN
    LINKS VYNCore VYNCoreEx VYNProject VYNSQLite VYNUIStyle VYNCollaboration VYNCollector VYNCommon)
vyn_deliverable(VYNCommon
    LINKS VYNUIStyle KVDTableView
    STANDINS KVDCommon NRKEngine KVDZip WinApi LibXL KVDXML KVDWidget)
vyn_deliverable(VYNSQLite
    LINKS VYNCommon
    STANDINS KVDCommon)
vyn_deliverable(VYNDBEventService
    LINKS VYNSQLite VYNCommon)
vyn_deliverable(VYNORM
    LINKS VYNSQLite)
vyn_deliverable(VYNProjectORM
    LINKS VYNORM VYNSQLite)
vyn_deliverable(VYNProject
    LINKS VYNProjectORM VYNBusinessDelegates VYNDBEventService VYNSQLite VYNCollaboration VYNCollector
          VYNUIStyle VYNCommon
    STANDINS KVDCommon KVDCrypt KVDZip WinApi)
vyn_deliverable(VYNBusinessDelegates
    LINKS VYNSQLite VYNDBEventService VYNCollaboration VYNUIStyle VYNCommon
    STANDINS KVDCommon)
vyn_deliverable(VYNUIStyle
    STANDINS KVDCommon)
vyn_deliverable(KVDTableView
    STANDINS KVDCommon KVDWidget LibXL)
vyn_deliverable(VYNDBControl
    LINKS KVDTableView VYNSQLite VYNUIStyle)
vyn_deliverable(VYNDockPanel)
vyn_deliverable(VYNCore
    LINKS VYNCoreEx VYNProject VYNBusinessDelegates VYNDBControl VYNCollaboration VYNCollector VYNNetwork
          VYNSQLite VYNDBEventService VYNUIStyle KVDTableView VYNCommon Eggs)
vyn_deliverable(VYNCoreEx
    LINKS VYNBusinessDelegates VYNProject VYNProjectORM VYNReport VYNDBControl VYNSQLite VYNDBEventService
          VYNCollaboration VYNCollector VYNNetwork VYNUIStyle KVDTableView VYNCommon
    STANDINS KVDCommon KVDXML KVDCrypt WinApi)
vyn_deliverable(VYNPlugin
    LINKS VYNCore VYNCoreEx VYNReport VYNBusinessDelegates VYNProject VYNDBControl VYNDockPanel VYNXLSPreview
          VYNPdfViewer VYNCharts VYNETenderPlatform VYNCollaboration VYNCollector VYNSQLite VYNDBEventService
          VYNUIStyle KVDTableView VYNCommon)
vyn_deliverable(VYNReport
    LINKS VYNBusinessDelegates VYNProject VYNSQLite VYNCollaboration VYNUIStyle KVDTableView VYNCommon)
vyn_deliverable(VYNXLSPreview
    LINKS VYNCoreEx VYNBusinessDelegates KVDTableView VYNUIStyle VYNCommon)
vyn_deliverable(VYNPdfViewer
    LINKS VYNBusinessDelegates VYNCollector VYNUIStyle)
vyn_deliverable(VYNCharts)
vyn_deliverable(VYNHttpClient)
vyn_deliverable(VYNNetwork
    LINKS VYNHttpClient
    STANDINS KVDCommon)
vyn_deliverable(VYNToolKit
    LINKS VYNCommon)
vyn_deliverable(VYNCollaboration
    LINKS VYNCommon
    STANDINS KVDCommon)
vyn_deliverable(VYNNetCollaboration
    LINKS VYNCollaboration VYNProject VYNSQLite VYNNetwork VYNOCRSDK VYNToolKit VYNCommon)
vyn_deliverable(VYNCloudCollaboration
    LINKS VYNCollaboration VYNSQLite VYNNetwork VYNOCRSDK VYNCommon)
vyn_deliverable(VYNLocalCollaboration
    LINKS VYNCollaboration VYNSQLite VYNNetwork VYNOCRSDK VYNCommon)
vyn_deliverable(VYNLocalAccountService
    STANDINS KVDCommon)
vyn_deliverable(VYNOCRSDK
    LINKS VYNCollaboration VYNNetwork VYNCommon)
vyn_deliverable(VYNETenderPlatform
    LINKS VYNCoreEx VYNNetwork VYNProject VYNSQLite)
# The layout names no link of the collector, but VYNCommon is "used by nearly
# every other deliverable" and the collector is an IVYNSingleton of VYNCommon.
vyn_deliverable(VYNCollector
    LINKS VYNCommon
    STANDINS KVDCommon WinApi)
vyn_deliverable(PXNQuestionnaire)
vyn_deliverable(VYNResourceCOM
    LINKS VYNAppController VYNProject VYNSQLite VYNCollaboration VYNCommon)
vyn_deliverable(VYNAppController
    LINKS VYNProject VYNSQLite VYNCollaboration VYNCommon)
vyn_deliverable(VYNRestart)
vyn_deliverable(Eggs)
vyn_deliverable(VYNServerSetting
    LINKS VYNNetwork VYNUIStyle VYNCollector)
vyn_deliverable(VYNAutoBackupServer
    LINKS VYNNetwork VYNUIStyle VYNCollector)
vyn_deliverable(VYNWarPackageCtl
    LINKS VYNNetwork)
vyn_deliverable(VYNSvrUninstallChecker
    LINKS VYNNetwork VYNUIStyle)
vyn_deliverable(VYNServerDog)
vyn_deliverable(VYNLibDBVersionChecker)

# The stand-ins themselves (src/platform/README.md).
vyn_deliverable(KVDCommon)
vyn_deliverable(KVDCrypt)
vyn_deliverable(KVDZip
    STANDINS KVDCommon)
vyn_deliverable(NRKEngine
    STANDINS KVDCommon)
vyn_deliverable(WinApi)
vyn_deliverable(KVDWidget
    STANDINS KVDCommon)
vyn_deliverable(LibXL)
vyn_deliverable(KVDXML)
