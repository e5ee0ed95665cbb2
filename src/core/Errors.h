#pragma once

#include <stdexcept>
#include <string>

namespace Nuvero::Game {

// The failures the client raises. Every host entry, task body and message
// handler catches std::exception, logs it through Utils::Println and goes on.

// A required argument was null; `ParamName()` names it ("action", "buffer"...).
class ArgumentNullException : public std::invalid_argument {
 public:
  explicit ArgumentNullException(const std::string& paramName)
      : std::invalid_argument("Value cannot be null. (Parameter '" + paramName + "')"), param_(paramName) {}
  const std::string& ParamName() const { return param_; }

 private:
  std::string param_;
};

class ArgumentException : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

class ArgumentOutOfRangeException : public std::out_of_range {
 public:
  using std::out_of_range::out_of_range;
};

// An index outside an array, list or block.
class IndexOutOfRangeException : public std::out_of_range {
 public:
  explicit IndexOutOfRangeException(const std::string& what = "Index was outside the bounds of the array.")
      : std::out_of_range(what) {}
};

class InvalidOperationException : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

// Data that does not have the expected format.
class InvalidDataException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class IOException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A stream ended before the bytes asked for were read.
class EndOfStreamException : public IOException {
 public:
  explicit EndOfStreamException(const std::string& what = "Unable to read beyond the end of the stream.")
      : IOException(what) {}
};

class TimeoutException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A file or packaged resource that does not exist.
class FileNotFoundException : public IOException {
 public:
  using IOException::IOException;
};

}  // namespace Nuvero::Game
