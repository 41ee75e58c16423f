/*
 * Drives the static subscribe, unsubscribe and trigger calls of EventManager with small recording
 * listeners, then compares the journals and counters they leave. Registrations are process-wide
 * and keyed by event name, so the fixture resets that state around its tests. A callback is
 * matched by owner and handler, or by owner and tag for a lambda, which lets a freshly built
 * callback remove an earlier one. While a name has listeners, their signature decides what may be
 * sent or subscribed under it. The last test stands apart and checks the typed getters of
 * EventArgs, which need no registration.
 */
#include "core/EventManager.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/EventArgs.h"
#include "engine/base/ProcessReset.h"

namespace {

// A component-like listener that records what reached it.
struct Listener {
  std::string name;
  // May stay null when a test only counts calls. Where it is shared between listeners, it shows
  // the order in which they ran.
  std::vector<std::string>* journal = nullptr;
  // Shared by the handlers below, so it shows that something ran but not which handler did.
  int calls = 0;
  int lastValue = 0;

  void OnPing() {
    ++calls;
    if (journal) journal->push_back(name);
  }
  void OnValue(int value) {
    ++calls;
    lastValue = value;
  }
  // The journal gets the text here instead of the name, so an entry proves that the argument
  // arrived intact.
  void OnPair(int value, std::string text) {
    ++calls;
    lastValue = value;
    if (journal) journal->push_back(text);
  }
  // Has the same signature as OnPing, so passing it to StopListening tests handler identity and
  // not the signature check. The step of 100 would make a stray call stand out from ordinary ones.
  void OnOther() { calls += 100; }

  // Builds a new callback on each call. Removing with a second a.Ping() therefore works only
  // because callbacks compare by owner and handler.
  EventCallback<> Ping() { return {this, &Listener::OnPing}; }
};

// Callbacks hold pointers to listeners that live on a test's stack. The reset in TearDown drops
// those registrations before a later trigger could reach a dead object, and the one in SetUp
// clears what tests without this fixture may have left.
class EventManagerTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::ResetProcessState(); }
  void TearDown() override { engine::ResetProcessState(); }
};

TEST_F(EventManagerTest, ListenersRunInOrderWithTheirArguments) {
  std::vector<std::string> journal;
  Listener a{"a", &journal}, b{"b", &journal};
  EventManager::StartListening("Ping", a.Ping());
  EventManager::StartListening("Ping", b.Ping());
  EventManager::StartListening("Value", EventCallback<int>(&a, &Listener::OnValue));
  EventManager::StartListening("Pair", EventCallback<int, std::string>(&b, &Listener::OnPair));

  EventManager::TriggerEvent("Ping");
  EventManager::TriggerEvent("Value", 7);
  EventManager::TriggerEvent("Pair", 3, "text");  // a literal travels as std::string

  // Listeners a and b ran in the order they subscribed, and "text" came last from b's OnPair.
  EXPECT_EQ(journal, (std::vector<std::string>{"a", "b", "text"}));
  EXPECT_EQ(a.lastValue, 7);
  EXPECT_EQ(b.lastValue, 3);
}

TEST_F(EventManagerTest, DoubleSubscriptionRunsTwiceAndFreshCallbackRemovesOne) {
  Listener a{"a"};
  EventManager::StartListening("Ping", a.Ping());
  EventManager::StartListening("Ping", a.Ping());
  EventManager::TriggerEvent("Ping");
  EXPECT_EQ(a.calls, 2);

  // A callback built anew for the same owner and handler is the same callback.
  EventManager::StopListening("Ping", EventCallback<>(&a, &Listener::OnPing));
  EventManager::TriggerEvent("Ping");
  // One more call on top of the two before. Had the removal taken both registrations the count
  // would still be 2, and had it taken none it would be 4.
  EXPECT_EQ(a.calls, 3);
  EXPECT_EQ(EventManager::ListenerCount("Ping"), 1u);

  // Another handler of the same owner, or the same handler of another owner, is not.
  Listener other{"other"};
  EventManager::StopListening("Ping", EventCallback<>(&a, &Listener::OnOther));
  EventManager::StopListening("Ping", other.Ping());
  EXPECT_EQ(EventManager::ListenerCount("Ping"), 1u);

  EventManager::StopListening("Ping", a.Ping());
  EXPECT_EQ(EventManager::ListenerCount("Ping"), 0u);
  EventManager::TriggerEvent("Ping");  // the last listener left: nothing happens
  EventManager::TriggerEvent("Nobody");
  EventManager::StopListening("Nobody", a.Ping());
  EXPECT_EQ(a.calls, 3);
}

// With a, b, a registered, dropping the last a leaves the order a, b. Dropping the first one would
// leave b, a, so the journal tells the two apart.
TEST_F(EventManagerTest, StopListeningRemovesTheLastEqualRegistration) {
  std::vector<std::string> journal;
  Listener a{"a", &journal}, b{"b", &journal};
  EventManager::StartListening("Ping", a.Ping());
  EventManager::StartListening("Ping", b.Ping());
  EventManager::StartListening("Ping", a.Ping());
  EventManager::StopListening("Ping", a.Ping());
  EventManager::TriggerEvent("Ping");
  EXPECT_EQ(journal, (std::vector<std::string>{"a", "b"}));
}

// Components are polymorphic and may have several bases; with a second base
// in front, the Clickable part of a Panel starts at another address than the
// Panel, so `this` differs between the two views of one object.
struct Tagged {
  virtual ~Tagged() = default;
  int tag = 0;
};
struct Clickable {
  virtual ~Clickable() = default;
  int calls = 0;
  void OnClick() { ++calls; }
  // The signature is deduced from the handler. Here `this` is a Clickable pointer, even when the
  // object is a Panel.
  void Subscribe() { EventManager::StartListening("Ping", EventCallback(this, &Clickable::OnClick)); }
};
struct Panel : Tagged, Clickable {};

TEST_F(EventManagerTest, OwnerIdentityIsTheWholeObjectWhicheverViewBuiltIt) {
  Panel panel;
  panel.Subscribe();  // built from the Clickable view
  EventManager::TriggerEvent("Ping");
  EXPECT_EQ(panel.calls, 1);
  // Guards the premise: if both views had the same address, the removal below would succeed even
  // with a plain pointer comparison.
  ASSERT_NE(static_cast<void*>(static_cast<Clickable*>(&panel)), static_cast<void*>(&panel));
  // OnClick is inherited, so &Panel::OnClick is still a pointer to a member of Clickable. Only the
  // owner pointer differs from the one used to subscribe.
  EventManager::StopListening("Ping", EventCallback(&panel, &Panel::OnClick));  // from the Panel view
  EXPECT_EQ(EventManager::ListenerCount("Ping"), 0u);
}

TEST_F(EventManagerTest, TaggedLambdasAndFreeFunctionsHaveIdentity) {
  // Static because a member function of a local class cannot use the automatic variables of the
  // enclosing function.
  static int freeCalls = 0;
  struct Free {
    static void Handler(int) { ++freeCalls; }
  };
  int lambdaCalls = 0;
  int owner = 0;
  EventManager::StartListening("Value", EventCallback<int>(&owner, "count", [&](int) { ++lambdaCalls; }));
  EventManager::StartListening("Value", EventCallback<int>(&Free::Handler));
  EventManager::TriggerEvent("Value", 1);
  // Lambdas cannot be compared, so the owner's address and the tag identify this one. The function
  // may be left empty when the callback only serves to remove.
  EventManager::StopListening("Value", EventCallback<int>(&owner, "count", {}));
  EventManager::StopListening("Value", EventCallback<int>(&Free::Handler));
  EventManager::TriggerEvent("Value", 1);
  EXPECT_EQ(lambdaCalls, 1);
  EXPECT_EQ(freeCalls, 1);
}

// Types must match exactly: a float is refused for an int listener although C++ would convert it.
// The refusal also covers subscribing and unsubscribing, not only triggering.
TEST_F(EventManagerTest, SignatureMismatchThrowsAndRunsNoListener) {
  Listener a{"a"};
  EventManager::StartListening("Value", EventCallback<int>(&a, &Listener::OnValue));

  struct Case {
    const char* what;
    std::function<void()> act;
  } cases[] = {
      {"trigger without argument", [] { EventManager::TriggerEvent("Value"); }},
      {"trigger with float", [] { EventManager::TriggerEvent("Value", 1.5f); }},
      {"trigger with two arguments", [] { EventManager::TriggerEvent("Value", 1, 2); }},
      {"subscribe other signature", [&] { EventManager::StartListening("Value", a.Ping()); }},
      {"unsubscribe other signature", [&] { EventManager::StopListening("Value", a.Ping()); }},
  };
  for (const auto& c : cases) {
    try {
      c.act();
      // Reached only when the call did not throw. The failure is non-fatal, so the remaining cases
      // still run.
      ADD_FAILURE() << c.what << ": no error";
    } catch (const EventTypeError& error) {
      const std::string message = error.what();
      EXPECT_NE(message.find("\"Value\""), std::string::npos) << message;
      // The message has to quote the signature already registered under the name, whichever
      // mismatched one was tried.
      EXPECT_NE(message.find("void (int)"), std::string::npos) << message;
      EXPECT_EQ(error.EventName(), "Value");
    }
  }
  EXPECT_EQ(a.calls, 0);
  // The refused subscription added nothing and the refused removal took nothing away.
  EXPECT_EQ(EventManager::ListenerCount("Value"), 1u);
  // The extra parentheses keep the preprocessor from splitting the macro argument at the
  // template's comma.
  EXPECT_TRUE((std::is_base_of_v<std::logic_error, EventTypeError>));

  // Once the last listener has gone, the name may carry another signature.
  EventManager::StopListening("Value", EventCallback<int>(&a, &Listener::OnValue));
  EventManager::StartListening("Value", a.Ping());
  EventManager::TriggerEvent("Value");
  EXPECT_EQ(a.calls, 1);
}

// The first Ping is delivered to the list as it stood at the trigger: first, second. Changes made
// by a listener during that delivery count only from the next trigger, when late is registered and
// second is gone.
TEST_F(EventManagerTest, DeliveryUsesTheListTakenWhenTriggered) {
  std::vector<std::string> journal;
  Listener late{"late", &journal}, second{"second", &journal};
  int nestedFired = 0;
  int owner = 0;
  // The first listener subscribes one more, removes the next one and fires
  // a nested event; the running delivery still calls the original list.
  EventManager::StartListening("Ping", EventCallback<>(&owner, "first", [&] {
    journal.push_back("first");
    EventManager::StartListening("Ping", late.Ping());
    EventManager::StopListening("Ping", second.Ping());
    EventManager::TriggerEvent("Nested");
  }));
  EventManager::StartListening("Ping", second.Ping());
  EventManager::StartListening("Nested", EventCallback<>(&owner, "nested", [&] { ++nestedFired; }));

  EventManager::TriggerEvent("Ping");
  EXPECT_EQ(journal, (std::vector<std::string>{"first", "second"}));
  EXPECT_EQ(nestedFired, 1);

  journal.clear();
  // Without this removal the next Ping would run the lambda again, which would journal "first" and
  // subscribe late once more.
  EventManager::StopListening("Ping", EventCallback<>(&owner, "first", {}));
  EventManager::TriggerEvent("Ping");
  EXPECT_EQ(journal, (std::vector<std::string>{"late"}));
}

// An exception leaves TriggerEvent unwrapped, and listeners registered after the one that threw
// are skipped.
TEST_F(EventManagerTest, ThrowingListenerStopsDeliveryAndReachesSender) {
  Listener after{"after"};
  int owner = 0;
  EventManager::StartListening("Ping", EventCallback<>(&owner, "boom", [] { throw std::runtime_error("boom"); }));
  EventManager::StartListening("Ping", after.Ping());
  EXPECT_THROW(EventManager::TriggerEvent("Ping"), std::runtime_error);
  EXPECT_EQ(after.calls, 0);
}

TEST_F(EventManagerTest, ProcessResetForgetsEveryRegistration) {
  Listener a{"a"};
  EventManager::StartListening("Ping", a.Ping());
  // Resets in the middle of the test, while a is still alive, so a surviving registration would
  // show up as a call.
  engine::ResetProcessState();
  EventManager::TriggerEvent("Ping");
  EXPECT_EQ(a.calls, 0);
}

// A getter returns its fallback both when the key is absent and when the stored type does not fit.
// The one conversion checked here is a whole number read as a float; an int is read neither as a
// bool nor as a string.
TEST(EventArgs, TypedGettersFallBackOnMissingKeysAndOtherTypes) {
  const EventArgs args = EventArgs().Set("count", 5).Set("scale", 2.5).Set("shown", true).Set("name", "coin")
                             .Set("from", engine::Vector3(1, 2, 3));
  EXPECT_EQ(args.GetInt("count"), 5);
  EXPECT_FLOAT_EQ(args.GetFloat("scale"), 2.5f);
  EXPECT_FLOAT_EQ(args.GetFloat("count"), 5.0f);  // whole numbers read as floats
  EXPECT_TRUE(args.GetBool("shown"));
  EXPECT_EQ(args.GetString("name"), "coin");
  EXPECT_EQ(args.GetVector3("from"), engine::Vector3(1, 2, 3));

  EXPECT_EQ(args.GetInt("missing", -1), -1);
  EXPECT_EQ(args.GetInt("name", -1), -1);
  // No fallback is passed, so the result is false although the stored 5 is non-zero.
  EXPECT_FALSE(args.GetBool("count"));
  EXPECT_EQ(args.GetString("count", "none"), "none");
  EXPECT_EQ(args.GetVector3("missing", engine::Vector3(0, 1)), engine::Vector3(0, 1));
}

}  // namespace
