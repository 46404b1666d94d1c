#pragma once
#include <string>

#include "model/ModelTypes.h"
#include "model/SavedFields.h"

// The progress of one task (main quest, seven-day challenge or achievement).
struct TaskInfo {
    std::string taskID;
    int times = 0;
    TaskStatus taskStatus = TaskStatus::None;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("taskID", self.taskID);
        visit("times", self.times);
        visit("taskStatus", self.taskStatus);
    }
    bool operator==(const TaskInfo&) const = default;
};
