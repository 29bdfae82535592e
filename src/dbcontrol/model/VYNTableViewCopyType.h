#pragma once

// What a grid did with the rows or cells it put on the clipboard.
enum VYNTableViewCopyType { TableViewCopy = 0, TableViewCut = 1 };
