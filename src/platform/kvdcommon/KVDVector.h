#pragma once

#include <QVector>

// The maker's vector: a QVector under its own name.
template <class T>
using KVDVector = QVector<T>;
