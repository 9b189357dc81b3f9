#pragma once

#include <string>

#include "base/Errors.h"

namespace tl {

/// An argument that the 2D layer cannot take: a null, an unknown name, a value outside its table.
class ArgumentError : public ProgramError {
public:
    using ProgramError::ProgramError;
};

/// An index outside the children or the vertices.
class RangeError : public ProgramError {
public:
    using ProgramError::ProgramError;
};

/// An operation that the object refuses in its state (scaling the stage, setting multi-touch too late).
class IllegalOperationError : public ProgramError {
public:
    using ProgramError::ProgramError;
};

/// GPU work asked for while the 2D layer holds no GPU context.
class MissingContextError final : public ProgramError {
public:
    static constexpr const char* DEFAULT_MESSAGE = "Plovette context is missing";
    MissingContextError() : ProgramError(DEFAULT_MESSAGE) {}
    using ProgramError::ProgramError;
};

/// Raised by the constructor of a class that offers only static operations.
class AbstractClassError final : public ProgramError {
public:
    static constexpr const char* DEFAULT_MESSAGE = "Cannot instantiate abstract class";
    AbstractClassError() : ProgramError(DEFAULT_MESSAGE) {}
    using ProgramError::ProgramError;
};

/// Raised by an operation that a subclass must supply.
class AbstractMethodError final : public ProgramError {
public:
    static constexpr const char* DEFAULT_MESSAGE = "Method needs to be implemented in subclass";
    AbstractMethodError() : ProgramError(DEFAULT_MESSAGE) {}
    using ProgramError::ProgramError;
};

}  // namespace tl
