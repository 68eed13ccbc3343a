// Run-time class names: each registered class can report its name and schema, be tested against
// a base, and be created empty by name.
#pragma once

#include <QString>

namespace platform {

class CObject;

struct RuntimeClass {
    const char* className;
    int schema;
    const RuntimeClass* base; // null for the root
    CObject* (*create)();     // null for classes that cannot be created by name

    bool isDerivedFrom(const RuntimeClass* other) const;
    CObject* createObject() const { return create ? create() : nullptr; }

    // The registered class of that name, or null.
    static const RuntimeClass* find(const QString& name);
    // Creates an empty object of the named class; null for unknown names.
    static CObject* createByName(const QString& name);
};

class Archive;

// Root of the serializable classes.
class CObject {
public:
    virtual const RuntimeClass* GetRuntimeClass() const;
    virtual ~CObject() = default;
    virtual void Serialize(Archive& ar);

    bool IsKindOf(const RuntimeClass* cls) const { return GetRuntimeClass()->isDerivedFrom(cls); }

    static const RuntimeClass classCObject;
};

// Registers a class at start-up so that find() and createByName() know it.
class RuntimeClassRegistration {
public:
    explicit RuntimeClassRegistration(const RuntimeClass* cls);
};

} // namespace platform
