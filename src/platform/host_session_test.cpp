/*
 * Walks one session through refused and accepted calls in order, so each expectation rests on the
 * state the earlier calls left.
 */
#include "platform/host_session.h"

#include <gtest/gtest.h>

namespace veldor {
namespace {

TEST(HostSession, OnlyAnActiveHostHandsTheScreenOverAndOnlyAHandedOverOneTakesItBack) {
  HostSession session;
  EXPECT_FALSE(session.Suspend()) << "not started";
  EXPECT_FALSE(session.Resume()) << "not started";
  session.Begin();
  EXPECT_FALSE(session.Resume()) << "not handed over";
  EXPECT_TRUE(session.Suspend());
  EXPECT_FALSE(session.Active());
  EXPECT_FALSE(session.Suspend()) << "handed over already";
  EXPECT_TRUE(session.Resume());
  EXPECT_TRUE(session.Active());
  EXPECT_TRUE(session.Suspend());
  // Stops while still handed over, the one state in which End has both flags to clear.
  session.End();
  EXPECT_FALSE(session.Suspended()) << "a stop ends the handing over too";
}

}  // namespace
}  // namespace veldor
