// Expected failures of the data layer as values: a Result holds either its value or an Error that
// carries its message, made in the language installed when the error arose (its Chinese source
// through the translation). Asking a failed Result for its value is a programming error.
#pragma once
#include <QString>

#include <optional>
#include <stdexcept>
#include <utility>
#include <variant>

namespace deruriro::db {

enum class ErrorKind {
    BadValue,   // a value the field cannot hold: wrong type, overflow, invalid date
    Conflict,   // another connection changed the row since it was read
    RowGone,    // the row to write no longer exists
    Busy,       // the database stayed locked by another connection past the busy timeout
    Definition, // a table or view description the data layer cannot use
    Engine,     // anything else the database engine refused
    OutcomeUnknown, // a commit whose answer was lost: whether it was stored cannot be told
};

struct Error {
    ErrorKind kind = ErrorKind::Engine;
    QString message; // what the person is told
    QString detail;  // the engine's own text or the object concerned, for the log; may be empty

    Error() = default;
    Error(ErrorKind kind, QString message, QString detail = {})
        : kind(kind), message(std::move(message)), detail(std::move(detail))
    {
    }

};

template <typename T>
class [[nodiscard]] Result {
public:
    Result(T value) : data_(std::move(value)) {}
    Result(Error error) : data_(std::move(error)) {}

    bool ok() const { return data_.index() == 0; }
    explicit operator bool() const { return ok(); }

    T& value() &
    {
        check();
        return std::get<0>(data_);
    }
    const T& value() const&
    {
        check();
        return std::get<0>(data_);
    }
    T&& value() &&
    {
        check();
        return std::get<0>(std::move(data_));
    }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }
    T& operator*() & { return value(); }
    const T& operator*() const& { return value(); }
    T&& operator*() && { return std::move(*this).value(); }

    const Error& error() const
    {
        if (ok())
            throw std::logic_error("Result::error() called on a success");
        return std::get<1>(data_);
    }

private:
    void check() const
    {
        if (!ok())
            throw std::logic_error("Result::value() called on a failure: "
                                   + std::get<1>(data_).message.toStdString());
    }
    std::variant<T, Error> data_;
};

// Success, or an Error. `return {};` is success.
template <>
class [[nodiscard]] Result<void> {
public:
    Result() = default;
    Result(Error error) : error_(std::move(error)) {}

    bool ok() const { return !error_; }
    explicit operator bool() const { return ok(); }
    const Error& error() const
    {
        if (!error_)
            throw std::logic_error("Status::error() called on a success");
        return *error_;
    }

private:
    std::optional<Error> error_;
};

using Status = Result<void>;

} // namespace deruriro::db
