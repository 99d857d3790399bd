#pragma once

// The writer the quest rows are built with, so that a quest reads like its table: one statement per task and
// per dialogue line, in playing order. It numbers the tasks by position and fetches every text from the quest
// text resource by the key the position gives, so the rows carry keys only where a key is off that scheme.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/consts/ZTConsts.h"
#include "core/helpers/LogHelper.h"
#include "core/texts/ZQuestsRes.h"
#include "rules/quests/QuestDialogueAnswer.h"
#include "rules/quests/QuestDialogueLine.h"
#include "rules/quests/QuestInfo.h"
#include "rules/quests/QuestTaskInfo.h"

namespace kvl {

// Texts are fetched when a task is closed (the next Task, or Finish): a continuation line's key holds the
// number of answers on its line, which is known only once all of them are written. Every text costs one lookup.
class QuestRowBuilder {
public:
    // Further fields of a task, in the order the rows list them.
    class TaskRow {
    public:
        TaskRow& GoTo(std::string_view locationId) {
            task_.GoToLocationId = std::string(locationId);
            return *this;
        }
        TaskRow& Quantity(int quantity) {
            task_.ValueQuantity = quantity;
            return *this;
        }
        TaskRow& Item(ZTConsts::ItemCardTypes itemType) {
            task_.ValueItemType = itemType;
            return *this;
        }
        TaskRow& TimeLimit(float seconds) {
            task_.TimeLimit = seconds;
            return *this;
        }
        TaskRow& Special(ZTConsts::TaskSpecials special) {
            task_.TaskSpecial = special;
            return *this;
        }
        TaskRow& Start() {
            task_.IsStartTask = true;
            return *this;
        }
        TaskRow& End() {
            task_.IsEndTask = true;
            return *this;
        }
        TaskRow& Final() {
            task_.IsFinal = true;
            return *this;
        }
        TaskRow& Cutscene(std::string_view name) {
            task_.DialogueCutsceneName = std::string(name);
            return *this;
        }
        // The task has no description: nothing is looked up and the field stays empty.
        TaskRow& NoDescription() {
            if (builder_) builder_->texts_[text_].skip = true;
            return *this;
        }
        // The description's key is off the scheme.
        TaskRow& DescriptionKey(std::string_view key) {
            if (builder_) builder_->texts_[text_].key = std::string(key);
            return *this;
        }

    private:
        friend class QuestRowBuilder;
        TaskRow(QuestRowBuilder* builder, QuestTaskInfo& task, std::size_t text)
            : builder_(builder), task_(task), text_(text) {}
        QuestRowBuilder* builder_;
        QuestTaskInfo& task_;
        std::size_t text_;
    };

    // The extras of a dialogue line, written only when set.
    class LineRow {
    public:
        LineRow& Delay(float gestureDelay) {
            line_.CharGestureDelay = gestureDelay;
            return *this;
        }
        LineRow& Particles(std::string_view name, float delay, int position) {
            line_.CharParticles = std::string(name);
            line_.CharParticlesDelay = delay;
            line_.CharParticlesPosition = position;
            return *this;
        }
        // Shown only when the answer filed for the quest is this stored code.
        LineRow& If(std::string_view questId, std::string_view storedCode) {
            line_.ConditionsQuest = std::string(questId);
            line_.ConditionsAnswer = std::string(storedCode);
            return *this;
        }
        // The line text's key is off the scheme.
        LineRow& Key(std::string_view key) {
            if (builder_) builder_->SetKey(text_, key);
            return *this;
        }

    private:
        friend class QuestRowBuilder;
        LineRow(QuestRowBuilder* builder, QuestDialogueLine& line, std::size_t text)
            : builder_(builder), line_(line), text_(text) {}
        QuestRowBuilder* builder_;
        QuestDialogueLine& line_;
        std::size_t text_;
    };

    class AnswerRow {
    public:
        AnswerRow& CompletesTask() {
            answer_.IsTaskComplete = true;
            return *this;
        }
        // The answer text's key is off the scheme.
        AnswerRow& Key(std::string_view key) {
            if (builder_) builder_->SetKey(text_, key);
            return *this;
        }

    private:
        friend class QuestRowBuilder;
        AnswerRow(QuestRowBuilder* builder, QuestDialogueAnswer& answer, std::size_t text)
            : builder_(builder), answer_(answer), text_(text) {}
        QuestRowBuilder* builder_;
        QuestDialogueAnswer& answer_;
        std::size_t text_;
    };

    // A new record holding only the id; the rows fill the rest.
    explicit QuestRowBuilder(std::string questId) : quest_(std::make_shared<QuestInfo>()) {
        quest_->Id = std::move(questId);
    }

    const std::string& QuestId() const { return quest_->Id; }

    // The header values, and the title from "{Id}_title". nextQuestId empty: the quest has no successor.
    void Header(ZTConsts::QuestTypes type, ZTConsts::Environments environment, int number, int sequence,
                std::string_view nextQuestId) {
        quest_->QuestEnvironment = environment;
        quest_->QuestNumber = number;
        quest_->QuestSequence = sequence;
        quest_->QuestType = type;
        quest_->NextQuestId = std::string(nextQuestId);
        quest_->QuestTitle = ZQuestsRes::GetString(quest_->Id + "_title");
    }

    // Closes the previous task and starts the next one; its TaskSeq is its position, its description key
    // "{Id}_{Seq}".
    TaskRow Task(std::string_view taskCode, ZTConsts::QuestTaskTypes type, std::string_view locationId) {
        CloseTask();
        auto task = std::make_shared<QuestTaskInfo>();
        task->TaskSeq = static_cast<int>(quest_->Tasks.size());
        task->TaskCode = std::string(taskCode);
        task->TaskLocationId = std::string(locationId);
        task->TaskType = type;
        quest_->Tasks.push_back(task);
        task_ = task.get();
        answer_ = nullptr;
        std::size_t text = AddText(&task->TaskDescription, quest_->Id + "_" + std::to_string(task->TaskSeq));
        return TaskRow(this, *task, text);
    }

    // The next line of the task's own list, keyed "{Id}_{Seq+1}_{n}" by its index n. gesture empty: none.
    LineRow Line(std::string_view charId, int cameraId, std::string_view gesture) {
        if (!task_) return Misuse<LineRow>("a dialogue line before any task");
        auto line = MakeLine(charId, cameraId, gesture);
        std::size_t text = AddText(&line->LineText, TaskKey() + "_" + std::to_string(task_->Lines.size()));
        task_->Lines.push_back(line);
        answer_ = nullptr;
        return LineRow(this, *line, text);
    }

    // An answer on the line that is last in the task's list now, keyed "{Id}_{Seq+1}_ANSWER_{code}".
    AnswerRow Answer(int code, std::string_view storedCode) {
        if (!task_ || task_->Lines.empty()) return Misuse<AnswerRow>("an answer before any dialogue line");
        auto answer = std::make_shared<QuestDialogueAnswer>();
        answer->AnswerCode = code;
        answer->AnswerStoredCode = std::string(storedCode);
        std::size_t text = AddText(&answer->AnswerText, TaskKey() + "_ANSWER_" + std::to_string(code));
        task_->Lines.back()->Answers.push_back(answer);
        answer_ = answer.get();
        return AnswerRow(this, *answer, text);
    }

    // The next continuation line of the answer written last. Its key "{Id}_{Seq+1}_ANSWER_{A}_{m}" is given when
    // the task closes: A answers on the carrying line, m counting on across all its answers from the carrying
    // line's index + 1 + A.
    LineRow ContinueLine(std::string_view charId, int cameraId, std::string_view gesture) {
        if (!answer_) return Misuse<LineRow>("a continuation line before any answer");
        auto line = MakeLine(charId, cameraId, gesture);
        std::size_t text = AddText(&line->LineText, {});
        texts_[text].continuation = line.get();
        answer_->ContinueLines.push_back(line);
        return LineRow(this, *line, text);
    }

    // Closes the last task and hands over the record; the builder is spent.
    std::shared_ptr<QuestInfo> Finish() {
        CloseTask();
        return std::move(quest_);
    }

private:
    struct PendingText {
        std::string* target = nullptr;
        std::string key;
        const QuestDialogueLine* continuation = nullptr;  // its key waits for the answer count
        bool keyFixed = false;
        bool skip = false;
    };

    std::string TaskKey() const { return quest_->Id + "_" + std::to_string(task_->TaskSeq + 1); }

    static std::shared_ptr<QuestDialogueLine> MakeLine(std::string_view charId, int cameraId,
                                                       std::string_view gesture) {
        auto line = std::make_shared<QuestDialogueLine>();
        line->CharId = std::string(charId);
        line->CameraId = cameraId;
        line->CharGesture = std::string(gesture);
        return line;
    }

    std::size_t AddText(std::string* target, std::string key) {
        texts_.push_back(PendingText{target, std::move(key)});
        return texts_.size() - 1;
    }

    void SetKey(std::size_t text, std::string_view key) {
        texts_[text].key = std::string(key);
        texts_[text].keyFixed = true;
    }

    PendingText* FindContinuation(const QuestDialogueLine* line) {
        for (PendingText& text : texts_) {
            if (text.continuation == line) return &text;
        }
        return nullptr;
    }

    void CloseTask() {
        if (task_) {
            for (std::size_t index = 0; index < task_->Lines.size(); ++index) {
                const auto& answers = task_->Lines[index]->Answers;
                if (answers.empty()) continue;
                const std::string prefix = TaskKey() + "_ANSWER_" + std::to_string(answers.size()) + "_";
                std::size_t m = index + 1 + answers.size();
                for (const auto& answer : answers) {
                    for (const auto& line : answer->ContinueLines) {
                        PendingText* text = FindContinuation(line.get());
                        if (text && !text->keyFixed) text->key = prefix + std::to_string(m);
                        ++m;
                    }
                }
            }
        }
        for (PendingText& text : texts_) {
            if (!text.skip) *text.target = ZQuestsRes::GetString(text.key);
        }
        texts_.clear();
        task_ = nullptr;
        answer_ = nullptr;
    }

    // A row written out of order is a fault of the content: it is logged and written to a record outside the
    // quest, so the rest of the quest still builds.
    template <typename Row>
    Row Misuse(const char* what) {
        LogHelper::LogDebugError(std::string("Quest ") + quest_->Id + ": " + what);
        if constexpr (std::is_same_v<Row, LineRow>) {
            scratchLine_ = std::make_shared<QuestDialogueLine>();
            return LineRow(nullptr, *scratchLine_, 0);
        } else {
            scratchAnswer_ = std::make_shared<QuestDialogueAnswer>();
            return AnswerRow(nullptr, *scratchAnswer_, 0);
        }
    }

    std::shared_ptr<QuestInfo> quest_;
    QuestTaskInfo* task_ = nullptr;          // the task being written
    QuestDialogueAnswer* answer_ = nullptr;  // the answer that continuation lines go to
    std::vector<PendingText> texts_;         // the open task's texts, in the order they were written
    std::shared_ptr<QuestDialogueLine> scratchLine_;
    std::shared_ptr<QuestDialogueAnswer> scratchAnswer_;
};

}  // namespace kvl
