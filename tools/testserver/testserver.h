#pragma once
// A local game server for tests and the demo. It listens on 127.0.0.1 only.
namespace testserver {}
