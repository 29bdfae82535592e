#pragma once

enum VYNTableViewColumnType { NormalCol = 0, ExpandCol = 1, VirtualCol = 2 };
