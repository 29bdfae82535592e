#include "zipxlsx.h"

TEST(ZipAndXlsxLibXLLinkedFirst, ZipXlsxAndZipAgainInOneProcess)
{
    zipxlsx::zipXlsxZip();
}
