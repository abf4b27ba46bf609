#pragma once
// The errors that a command can raise. The event dispatch catches them (Despacho.h),
// skips the rest of the handler and shows the message in the error box.
#include <stdexcept>
#include <string>

class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& mensagem) : std::runtime_error(mensagem) {}
};

// A text that is no number: "'%s' is not a valid floating point value".
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// A value beyond the float32 range stored into a float32 field: "Floating point overflow".
class EOverflow : public Exception {
public:
    using Exception::Exception;
};
