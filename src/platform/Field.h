#pragma once

#include <QProperty>
#include <QtQml/qqmlregistration.h>

/// An observable member: C++ reads and assigns it like a plain one, and QML binds to it.
/// `*field` and `field->` give the value where no conversion is implied.
template <class T>
class Field : public QProperty<T>
{
public:
    explicit Field(T value)
        : QProperty<T>(std::move(value))
    {
    }

    const T *operator->() const { return &this->value(); }

    Field &operator=(const T &value)
    {
        this->setValue(value);
        return *this;
    }
    Field &operator=(const Field &other) { return *this = other.value(); }
    Field &operator+=(const T &amount) { return *this = this->value() + amount; }
    Field &operator-=(const T &amount) { return *this = this->value() - amount; }
};

// clang-format off

/// Declares a Field and its property, with an optional first value: FIELD(double, rank, 1).
#define FIELD(Type, name, ...)                                                                     \
    Q_PROPERTY(Type name READ name##Value WRITE name##Assign BINDABLE name##Bindable)              \
    Field<Type> name{std::type_identity_t<Type>{__VA_ARGS__}};                                     \
    Type name##Value() const { return name.value(); }                                              \
    void name##Assign(Type const &value) { name = value; }                                         \
    QBindable<Type> name##Bindable() { return static_cast<QProperty<Type> *>(&name); }

/// Declares a member object that is this object's child and that its layout can reach. Further
/// arguments follow the parent into its constructor: CHILD(DynamicSQ, bttnShow, "CLOSE").
#define CHILD(Type, name, ...)                                                                     \
    Q_PROPERTY(Type *name READ name##Pointer CONSTANT)                                             \
    Type name{this, __VA_ARGS__};                                                                  \
    Type *name##Pointer() { return &name; }

/// Makes a class known to QML by its name. Only C++ makes its objects.
#define QML_VIEW QML_ELEMENT QML_UNCREATABLE("Its owner makes it in C++.")

// clang-format on
