#pragma once
// The quiz's question banner, opened by the server's question.
class TClientRegistry;

void RegisterQuizBanner(TClientRegistry& registry);
