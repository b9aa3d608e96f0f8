#pragma once
// The derived widgets join the window registry inside small host windows
// that they fill, so that the registry test's press, key and character
// reach each of them.
class TClientRegistry;

void RegisterDerivedWidgetHosts(TClientRegistry& registry);
