#pragma once
// Raised when an event is triggered, subscribed or unsubscribed with other
// argument types than the ones its name is registered with. Each event name
// carries one fixed signature; a mismatch is a programming mistake.

#include <stdexcept>
#include <string>

class EventTypeError : public std::logic_error {
 public:
  EventTypeError(const std::string& eventName, const std::string& registeredSignature,
                 const std::string& usedSignature, const std::string& action);

  const std::string& EventName() const { return eventName_; }

 private:
  std::string eventName_;
};
