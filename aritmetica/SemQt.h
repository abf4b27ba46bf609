#pragma once
// Read first by every file of the exact arithmetic (aritmetica/CMakeLists.txt). The arithmetic is
// plain C++ over MPFR: should one of its files reach a Qt header, directly or through another
// header, the compiler stops there with "attempt to use poisoned" and the names below, which every
// Qt header defines or uses.
#pragma GCC poison QT_BEGIN_NAMESPACE QT_VERSION
