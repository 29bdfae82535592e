#pragma once

enum VYNForeignTreeNodeType { DataNode = 0, HeaderNode = 1 };
