#pragma once

// The module under which records are checked out and in; the record-id
// service passes it on as a plain integer.
enum VYNProductModuleType : int {
    ProjectInfoModule = 0,
    BQModule = 1,
    SORModule = 2,
    SCModule = 3,
    ReportModule = 4,
    ProjectSettingModule = 5,
};

// The check-out state of one record.
enum VYNCheckStateType : int {
    NotCheckedOut = 0,
    CheckedOutBySelf = 1,
    CheckedOutByOther = 2,
};
