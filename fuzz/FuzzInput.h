// Reading a fuzzer's bytes as the pieces a target needs: numbers taken from
// the front, texts split at NUL bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

class CFuzzInput {
 public:
  CFuzzInput(const std::uint8_t* data, std::size_t size) : m_rest(reinterpret_cast<const char*>(data), size) {}

  // A number of type T from the next bytes; 0 where the input has run out.
  template <class T>
  T Number() {
    T value{};
    const std::size_t size = m_rest.size() < sizeof(T) ? m_rest.size() : sizeof(T);
    std::memcpy(&value, m_rest.data(), size);
    m_rest.remove_prefix(size);
    return value;
  }
  // The text up to the next NUL byte (or the end), which is consumed.
  std::string_view Text() {
    const std::string_view text = m_rest.substr(0, m_rest.find('\0'));
    m_rest.remove_prefix(text.size() < m_rest.size() ? text.size() + 1 : text.size());
    return text;
  }
  std::string_view Rest() const { return m_rest; }
  bool Empty() const { return m_rest.empty(); }

 private:
  std::string_view m_rest;
};
