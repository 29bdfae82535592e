#pragma once

// What a grid did with the rows or cells it put on the clipboard.
enum VYNTableViewCopyType { TableViewCopyNone = -1, TableViewCopy = 0, TableViewCut = 1 };
