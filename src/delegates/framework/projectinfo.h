#pragma once

// Values stored in the project's "ProjectInfo" row.
namespace projectinfo {

enum VYNProjectKind : int;
enum VYNProjectType : int;
enum VYNProjectState : int;

} // namespace projectinfo
