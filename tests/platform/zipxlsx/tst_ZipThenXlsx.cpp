#include "zipxlsx.h"

TEST(ZipAndXlsxKVDZipLinkedFirst, ZipXlsxAndZipAgainInOneProcess)
{
    zipxlsx::zipXlsxZip();
}
