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

/// An observable member that only its owner assigns: others read and observe it, and QML binds to
/// it but cannot write it.
template <class T, class Owner>
class OwnedField : private QProperty<T>
{
    friend Owner;

public:
    using parameter_type = typename QProperty<T>::parameter_type;

    explicit OwnedField(T value)
        : QProperty<T>(std::move(value))
    {
    }
    OwnedField(const OwnedField &) = delete;

    using QProperty<T>::value;
    using QProperty<T>::addNotifier;
    using QProperty<T>::onValueChanged;
    using QProperty<T>::subscribe;
    operator parameter_type() const { return this->value(); }
    parameter_type operator*() const { return this->value(); }
    const T *operator->() const { return &this->value(); }

private:
    OwnedField &operator=(const T &value)
    {
        this->setValue(value);
        return *this;
    }
    OwnedField &operator=(const OwnedField &other) { return *this = other.value(); }
    OwnedField &operator+=(const T &amount) { return *this = this->value() + amount; }
    OwnedField &operator-=(const T &amount) { return *this = this->value() - amount; }
    QBindable<T> bindable() { return static_cast<QProperty<T> *>(this); }
};

// clang-format off

/// Declares a Field and its property, with an optional first value: FIELD(double, rank, 1).
#define FIELD(Type, name, ...)                                                                     \
    Q_PROPERTY(Type name READ name##Value WRITE name##Assign BINDABLE name##Bindable)              \
    Field<Type> name{std::type_identity_t<Type>{__VA_ARGS__}};                                     \
    Type name##Value() const { return name.value(); }                                              \
    void name##Assign(Type const &value) { name = value; }                                         \
    QBindable<Type> name##Bindable() { return static_cast<QProperty<Type> *>(&name); }

/// Declares an OwnedField of `Owner` and its read-only property: OWNED_FIELD(Model, double, rank, 1).
/// It leaves the declarations that follow it public.
#define OWNED_FIELD(Owner, Type, name, ...)                                                        \
    Q_PROPERTY(Type name READ name##Value BINDABLE name##Bindable)                                 \
    OwnedField<Type, Owner> name{std::type_identity_t<Type>{__VA_ARGS__}};                         \
    Type name##Value() const { return name.value(); }                                              \
private:                                                                                           \
    QBindable<Type> name##Bindable() { return name.bindable(); }                                   \
public:

/// Declares a member object that is this object's child and that its layout can reach. Further
/// arguments follow the parent into its constructor: CHILD(DynamicSQ, bttnShow, "CLOSE").
#define CHILD(Type, name, ...)                                                                     \
    Q_PROPERTY(Type *name READ name##Pointer CONSTANT)                                             \
    Type name{this, __VA_ARGS__};                                                                  \
    Type *name##Pointer() { return &name; }

/// Makes a class known to QML by its name. Only C++ makes its objects.
#define QML_VIEW QML_ELEMENT QML_UNCREATABLE("Its owner makes it in C++.")

// clang-format on
