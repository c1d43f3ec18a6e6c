// The temporary objects that FromHandle makes for handles that have no
// object of their own, as MFC keeps them: one per handle, valid while the
// handle is, deleted without touching the handle. An object whose handle has
// gone is deleted when the next temporary object is made.
#pragma once

#include <map>
#include <memory>

template <class Handle, class Object>
class CTemporaryObjects {
 public:
  // Clears the object's handle, so that deleting it leaves the handle be.
  using ForgetHandle = void (*)(Object&);

  explicit CTemporaryObjects(ForgetHandle forget) : m_forget(forget) {}
  CTemporaryObjects(const CTemporaryObjects&) = delete;
  CTemporaryObjects& operator=(const CTemporaryObjects&) = delete;
  ~CTemporaryObjects() {
    for (auto& entry : m_objects) m_forget(*entry.second);
  }

  Object* Find(Handle handle) const {
    const auto found = m_objects.find(handle);
    return found != m_objects.end() ? found->second.get() : nullptr;
  }

  // Takes the object for the handle, in place of any it had, after deleting
  // the objects of handles that isLive no longer accepts.
  template <class IsLive>
  Object* Add(Handle handle, std::unique_ptr<Object> object, IsLive isLive) {
    for (auto it = m_objects.begin(); it != m_objects.end();) {
      if (it->first != handle && isLive(it->first)) {
        ++it;
        continue;
      }
      m_forget(*it->second);
      it = m_objects.erase(it);
    }
    return m_objects.emplace(handle, std::move(object)).first->second.get();
  }

 private:
  ForgetHandle m_forget;
  std::map<Handle, std::unique_ptr<Object>> m_objects;
};
