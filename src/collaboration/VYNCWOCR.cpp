#include "VYNCWOCR.h"

VYNCWOCR::VYNCWOCR() = default;

VYNCWOCR::~VYNCWOCR() = default;
