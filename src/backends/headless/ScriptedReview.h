#pragma once

#include <string>
#include <vector>

#include "platform/Review.h"

namespace ostrel {

// Answers each step of a review request at once, a request with RequestError when one is set, and notes each call.
class ScriptedReview : public Review {
public:
    std::unique_ptr<ReviewFlow> NewFlow() override { return std::make_unique<Flow>(*this); }

    std::string RequestError;
    int Requests = 0;
    // "request", "launch INFO", "polled" for each answer handed over.
    std::vector<std::string> Calls;

private:
    class Flow : public ReviewFlow {
    public:
        explicit Flow(ScriptedReview& owner) : owner_(owner) {}
        void Request() override {
            ++owner_.Requests;
            owner_.Calls.push_back("request");
            answer_ = ReviewAnswer{owner_.RequestError, owner_.RequestError.empty() ? "scripted review" : ""};
        }
        void Launch(const std::string& info) override {
            owner_.Calls.push_back("launch " + info);
            answer_ = ReviewAnswer{};
        }
        std::optional<ReviewAnswer> Poll() override {
            if (answer_) owner_.Calls.push_back("polled");
            return std::exchange(answer_, std::nullopt);
        }

    private:
        ScriptedReview& owner_;
        std::optional<ReviewAnswer> answer_;
    };
};

}  // namespace ostrel
