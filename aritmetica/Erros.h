#pragma once
// The errors that a command can raise. The event dispatch catches them (Despacho.h),
// skips the rest of the handler and shows the message in the error box.
#include <stdexcept>
#include <string>
#include <utility>

class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& mensagem, std::string citado = {})
        : std::runtime_error(mensagem), citado_(std::move(citado)) {}

    // The user's text that the message quotes, if any: the box shows it isolated, so that no
    // character of it can reorder the message around it.
    const std::string& Citado() const { return citado_; }

private:
    std::string citado_;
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
