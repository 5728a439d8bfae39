/*
 * Walks one session through its states in order, so each refused Suspend or Resume must leave the
 * state the next step starts from, and the current backend must follow Begin and End.
 */
#include "platform/host_session.h"

#include <gtest/gtest.h>

#include "platform/backend.h"
#include "platform/scripted_backend.h"

namespace veldor {
namespace {

TEST(HostSession, OnlyAnActiveHostHandsTheScreenOverAndOnlyAHandedOverOneTakesItBack) {
  ScriptedBackend backend;
  HostSession session;
  EXPECT_FALSE(session.Suspend()) << "not started";
  EXPECT_FALSE(session.Resume()) << "not started";
  session.Begin(backend);
  EXPECT_EQ(&CurrentBackend(), &backend);
  EXPECT_FALSE(session.Resume()) << "not handed over";
  EXPECT_TRUE(session.Suspend());
  EXPECT_FALSE(session.Active());
  EXPECT_FALSE(session.Suspend()) << "handed over already";
  EXPECT_TRUE(session.Resume());
  EXPECT_TRUE(session.Active());
  // Handed over again so that End meets a suspended session.
  EXPECT_TRUE(session.Suspend());
  session.End();
  EXPECT_FALSE(session.Suspended()) << "a stop ends the handing over too";
  EXPECT_NE(&CurrentBackend(), &backend);
}

}  // namespace
}  // namespace veldor
