#include "platform/core/RuntimeClass.h"

#include <vector>

namespace platform {

namespace {
std::vector<const RuntimeClass*>& registry()
{
    static std::vector<const RuntimeClass*> classes{&CObject::classCObject};
    return classes;
}
} // namespace

const RuntimeClass CObject::classCObject{"CObject", 0xFFFF, nullptr, nullptr};

const RuntimeClass* CObject::GetRuntimeClass() const
{
    return &classCObject;
}

void CObject::Serialize(Archive&) {}

bool RuntimeClass::isDerivedFrom(const RuntimeClass* other) const
{
    for (const RuntimeClass* c = this; c; c = c->base)
        if (c == other)
            return true;
    return false;
}

const RuntimeClass* RuntimeClass::find(const QString& name)
{
    for (const RuntimeClass* c : registry())
        if (name == QLatin1String(c->className))
            return c;
    return nullptr;
}

CObject* RuntimeClass::createByName(const QString& name)
{
    const RuntimeClass* c = find(name);
    return c ? c->createObject() : nullptr;
}

RuntimeClassRegistration::RuntimeClassRegistration(const RuntimeClass* cls)
{
    if (!RuntimeClass::find(QLatin1String(cls->className)))
        registry().push_back(cls);
}

} // namespace platform
