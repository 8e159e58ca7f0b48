#include "engine/scene/Routine.hpp"

#include "engine/core/Log.hpp"
#include "engine/scene/RoutineTask.hpp"

namespace orvalin {

void Routine::promise_type::unhandled_exception() const {
    Log::Guard([] { throw; });
    Task->Stop();
}

std::suspend_always Routine::promise_type::await_transform(Wait wait) const {
    Task->Await(wait);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(Routine&& inner) const {
    Task->Call(std::move(inner));
    return {};
}

void RoutineHandle::Stop() const {
    if (_task) _task->Stop();
}

}  // namespace orvalin
