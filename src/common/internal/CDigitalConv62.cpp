#include "CDigitalConv62.h"

CDigitalConv62::CDigitalConv62()
{
    setDigits("0123456789ABCDEFGHJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
}
