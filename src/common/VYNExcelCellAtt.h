#pragma once

// Attributes of a new cell; none are read yet.
struct VYNExcelCellAtt
{
};
