/*
 * Runs the players' quests: hands them out, records their progress, pays for completed ones and
 * lets a daily quest be skipped once a quest day. A request is served through a QuestBook, which
 * joins the catalogue's rules with the caller's stored rows and writes its changes to the store as
 * it makes them. An active row ends as claimed or skipped, and then its path gives its next quest:
 * first the story quests in their order, then the daily ones by turns. LobbyGrantExperience also
 * serves the reward handlers, so its account need not be the caller's.
 */
#include <algorithm>
#include <map>

#include "backend/lobby/LobbyHandlers.h"
#include "backend/store/CatalogPrices.h"
#include "base/Log.h"
#include "base/Numbers.h"

namespace tl::backend {
namespace {

constexpr const char* QUESTS_CATALOGUE = "quests";
constexpr const char* LEVELS_CATALOGUE = "userLevels";
constexpr const char* REWARD_SCALING_PARAMETER = "quest_reward_scaling_factor";
constexpr int32_t TYPE_DAILY_QUEST = 1;
constexpr int32_t NO_NEXT_QUEST = -1;
/// The quest day of the skip allowance, kept under a path that no quest has.
constexpr int32_t SKIP_DAY_PATH = -1;
/// The quest day turns at 01:00 UTC, the hour at which the game resets the daily quests.
constexpr int64_t QUEST_DAY_OFFSET_MS = 3'600'000;
constexpr int64_t DAY_MS = 86'400'000;

/// One quest of the catalogue as the backend needs it.
struct QuestRule {
    int32_t uniqueId = 0;
    // Quests of one path follow each other: the next is given once the active one is claimed or
    // skipped.
    int32_t path = 0;
    int32_t order = 0;
    int32_t type = 0;
    // The progress at which the quest can be claimed, and the most that UpdateQuest records for
    // it. With 0 the quest can be claimed as soon as it is given.
    int32_t target = 0;
    int32_t xp = 0;
    int32_t coins = 0;
    int32_t diamonds = 0;
};

// A number that the catalogue row lacks counts as 0, so a quest without a "RewardCoins" entry pays
// no coins.
int32_t NumberOf(const CatalogPrice& item, const char* key) {
    const auto found = item.numbers.find(key);
    return found == item.numbers.end() ? 0 : ToInt32(found->second);
}

/// The quest catalogue by unique id; the quest's own number is under "Uniqueid", as the client reads it.
std::map<int32_t, QuestRule> QuestRules(const CatalogPrices& prices) {
    std::map<int32_t, QuestRule> rules;
    for (const auto& [id, item] : prices.Catalogue(QUESTS_CATALOGUE)) {
        QuestRule rule;
        rule.uniqueId = NumberOf(item, "Uniqueid");
        rule.path = NumberOf(item, "Path");
        rule.order = NumberOf(item, "Order");
        rule.type = NumberOf(item, "Type");
        rule.target = NumberOf(item, "ConditionValue");
        rule.xp = NumberOf(item, "RewardXP");
        rule.coins = NumberOf(item, "RewardCoins");
        rule.diamonds = NumberOf(item, "RewardDiamonds");
        // Two catalogue rows with the same "Uniqueid" leave one rule, that of the later row.
        rules[rule.uniqueId] = rule;
    }
    return rules;
}

int64_t QuestDayOf(int64_t nowMs) {
    // Taking the hour off first moves the turn from midnight to 01:00. At 89,999,999 ms
    // (00:59:59.999 on the second day) the result is 0; one millisecond later it is 86,400,000 /
    // 86,400,000 = 1.
    return (nowMs - QUEST_DAY_OFFSET_MS) / DAY_MS;
}

/// The quests of the catalogue and of the caller, for one request.
class QuestBook {
public:
    // The book keeps a reference to the request, so it must not outlive it. The rows are read
    // once, here; later changes have to go to both mRows and the store, or the reply and the
    // stored state would differ.
    explicit QuestBook(LobbyRequest& request) : mRequest(request), mRules(QuestRules(request.prices)) {
        for (const QuestRow& row : request.store.Quests(request.account.actorId)) {
            mRows.push_back(row);
        }
    }

    const QuestRule* Rule(int32_t uniqueId) const {
        const auto found = mRules.find(uniqueId);
        return found == mRules.end() ? nullptr : &found->second;
    }

    // The pointer leads into mRows and is valid only until GiveNextQuestOn changes that vector.
    // Claimed and skipped rows are not found, which is what refuses a second claim of the same
    // quest.
    QuestRow* ActiveRow(int32_t uniqueId) {
        for (QuestRow& row : mRows) {
            if (row.uniqueId == uniqueId && row.state == QuestRow::STATE_ACTIVE) {
                return &row;
            }
        }
        return nullptr;
    }

    void Store(const QuestRow& row) { mRequest.store.PutQuest(mRequest.account.actorId, row); }

    /// Gives every path without an active quest its next quest, when it has one due.
    void GiveDueQuests() {
        std::vector<int32_t> paths;
        for (const auto& [uniqueId, rule] : mRules) {
            // Several rules share a path, so each path is collected once.
            if (std::find(paths.begin(), paths.end(), rule.path) == paths.end()) {
                paths.push_back(rule.path);
            }
        }
        std::sort(paths.begin(), paths.end());
        for (int32_t path : paths) {
            if (!HasActiveQuestOn(path)) {
                GiveNextQuestOn(path);
            }
        }
    }

    /// The path's next quest in its order that was never given; else, once a quest day, one of its daily quests.
    /// Gives nothing when neither is due.
    int32_t GiveNextQuestOn(int32_t path) {
        const QuestRule* next = NextStoryQuestOn(path);
        if (!next) {
            next = DailyQuestDueOn(path);
        }
        if (!next) {
            return NO_NEXT_QUEST;
        }
        QuestRow row;
        row.uniqueId = next->uniqueId;
        Store(row);
        // A daily quest comes round again, and then the caller already has a claimed or skipped
        // row for it. The new row replaces that one, so that a unique id keeps a single row here.
        // Both the erase and the push_back can move the other rows and invalidate pointers to
        // them.
        mRows.erase(std::remove_if(mRows.begin(), mRows.end(),
                                   [&](const QuestRow& kept) { return kept.uniqueId == row.uniqueId; }),
                    mRows.end());
        mRows.push_back(row);
        return row.uniqueId;
    }

    /// Writes "que" (and marks what it sends as seen) and "qsf".
    void PutInto(WireObject& reply) {
        WireValue::Array quests;
        for (QuestRow& row : mRows) {
            // An active quest that has left the catalogue is not sent, since the rule that would
            // complete it is gone.
            if (row.state != QuestRow::STATE_ACTIVE || !Rule(row.uniqueId)) {
                continue;
            }
            WireObject entry;
            entry.putInt("uni", row.uniqueId);
            entry.putInt("pro", row.progress);
            // The flag goes into the entry before it is cleared below, so the client sees a quest
            // as new in one reply only.
            entry.putBool("new", row.isNew);
            quests.push_back(WireValue::FromObject(std::move(entry)));
            if (row.isNew) {
                row.isNew = false;
                Store(row);
            }
        }
        reply.putArray("que", std::move(quests));
        reply.putBool("qsf", SkippedToday());
    }

    bool SkippedToday() const {
        // A single day stamp stands for all paths, so skipping a quest on one path uses up the
        // day's skip for the others too.
        return mRequest.store.QuestDay(mRequest.account.actorId, SKIP_DAY_PATH) == QuestDayOf(mRequest.nowMs);
    }

    void MarkSkippedToday() {
        mRequest.store.PutQuestDay(mRequest.account.actorId, SKIP_DAY_PATH, QuestDayOf(mRequest.nowMs));
    }

private:
    bool HasActiveQuestOn(int32_t path) const {
        for (const QuestRow& row : mRows) {
            const QuestRule* rule = Rule(row.uniqueId);
            // A row without a rule does not count, so a quest removed from the catalogue cannot
            // block its path.
            if (rule && rule->path == path && row.state == QuestRow::STATE_ACTIVE) {
                return true;
            }
        }
        return false;
    }

    bool WasGiven(int32_t uniqueId) const {
        // The state does not matter: a claimed or skipped story quest counts as given and does not
        // come back.
        return std::any_of(mRows.begin(), mRows.end(), [&](const QuestRow& row) { return row.uniqueId == uniqueId; });
    }

    std::vector<const QuestRule*> QuestsOn(int32_t path, bool daily) const {
        std::vector<const QuestRule*> quests;
        for (const auto& [uniqueId, rule] : mRules) {
            if (rule.path == path && (rule.type == TYPE_DAILY_QUEST) == daily) {
                // The pointers lead into mRules, which does not change after construction.
                quests.push_back(&rule);
            }
        }
        // The map is walked by ascending unique id and the sort is stable, so quests with the same
        // order stay sorted by unique id and the sequence is the same on each request.
        std::stable_sort(quests.begin(), quests.end(),
                         [](const QuestRule* a, const QuestRule* b) { return a->order < b->order; });
        return quests;
    }

    const QuestRule* NextStoryQuestOn(int32_t path) const {
        for (const QuestRule* rule : QuestsOn(path, false)) {
            if (!WasGiven(rule->uniqueId)) {
                return rule;
            }
        }
        return nullptr;
    }

    /// The daily quests of a path take turns, one a quest day.
    const QuestRule* DailyQuestDueOn(int32_t path) {
        const std::vector<const QuestRule*> dailies = QuestsOn(path, true);
        const int64_t today = QuestDayOf(mRequest.nowMs);
        LobbyStore& store = mRequest.store;
        if (dailies.empty() || store.QuestDay(mRequest.account.actorId, path) == today) {
            return nullptr;
        }
        // Asking uses up the day: the stamp is written before the quest is returned, so a second
        // call for this path on the same quest day gives nothing. A daily quest given and claimed
        // today is therefore followed by another one tomorrow at the earliest.
        store.PutQuestDay(mRequest.account.actorId, path, today);
        // The day number picks the quest, not what the player had before. With three dailies, day
        // 20000 gives 20000 % 3 = 2, the third one, and day 20001 gives the first.
        return dailies[static_cast<size_t>(today % static_cast<int64_t>(dailies.size()))];
    }

    LobbyRequest& mRequest;
    std::map<int32_t, QuestRule> mRules;
    std::vector<QuestRow> mRows;
};

/// The level that an experience total reaches by the level catalogue's "Xp" thresholds.
int32_t LevelForXp(const CatalogPrices& prices, int64_t xp, int32_t current) {
    // Starting from the current level means that the result never falls below it, even if the
    // thresholds are raised later. Taking the maximum makes the order of the catalogue rows
    // irrelevant; rows whose id is no number or that lack "Xp" are passed over.
    int32_t level = current;
    for (const auto& [id, row] : prices.Catalogue(LEVELS_CATALOGUE)) {
        const auto threshold = row.numbers.find("Xp");
        const std::optional<double> number = TextToNumber(id);
        if (threshold != row.numbers.end() && number && xp >= threshold->second) {
            level = std::max(level, ToInt32(*number));
        }
    }
    return level;
}

/// A daily quest's experience grows with the level: base x (level x factor), cut toward zero.
int32_t RewardXp(const LobbyRequest& request, const QuestRule& rule) {
    if (rule.type != TYPE_DAILY_QUEST) {
        return rule.xp;
    }
    const std::optional<double> factor = TextToNumber(request.prices.Parameter(REWARD_SCALING_PARAMETER));
    if (!factor) {
        // Without a readable factor a daily quest pays no experience, while PayReward still pays
        // its coins and diamonds.
        return 0;
    }
    // With base 25, level 3 and factor 0.5 this is 25 x 1.5 = 37.5, paid as 37.
    return ToInt32(rule.xp * (request.account.level * *factor));
}

void PayReward(LobbyRequest& request, const QuestRule& rule) {
    AccountRow& account = request.account;
    account.soft += rule.coins;
    account.hard += rule.diamonds;
    request.store.UpdateBalances(account.actorId, account.soft, account.hard);
    // RewardXp is worked out before the experience is added, so a level gained by this reward does
    // not enlarge it. The push comes last to carry the new balances and the new level together.
    LobbyGrantExperience(request, account, RewardXp(request, rule));
    request.PushToCaller("uvm", LobbyShopHandlers::UserValues(account));
}

void ReplyQuestResult(LobbyRequest& request, int32_t uniqueId, bool accepted, const QuestRow* row, int32_t next) {
    WireObject reply;
    reply.putInt("uni", uniqueId);
    reply.putBool("res", accepted);
    if (row) {
        reply.putInt("pro", row->progress);
    }
    // "id" is left out when no quest follows, and "pro" when no row is passed, so the client has
    // to treat both as optional.
    if (next != NO_NEXT_QUEST) {
        reply.putInt("id", next);
    }
    request.Reply(std::move(reply));
}

}  // namespace

void LobbyQuestHandlers::PutQuestData(LobbyRequest& request, WireObject& reply) {
    QuestBook book(request);
    // Due quests are given before the list is written, so they appear in this same reply. Reading
    // the quest data thus also writes to the store.
    book.GiveDueQuests();
    book.PutInto(reply);
}

void LobbyQuestHandlers::GetQuestData(LobbyRequest& request) {
    WireObject reply;
    PutQuestData(request, reply);
    request.Reply(std::move(reply));
}

void LobbyQuestHandlers::UpdateQuest(LobbyRequest& request) {
    QuestBook book(request);
    const int32_t uniqueId = request.params.getInt("uni");
    QuestRow* row = book.ActiveRow(uniqueId);
    const QuestRule* rule = book.Rule(uniqueId);
    WireObject reply;
    reply.putInt("uni", uniqueId);
    if (!row || !rule) {
        reply.putBool("r", false);
        request.Reply(std::move(reply));
        return;
    }
    // The client counts the game actions; the total never falls and never passes the target.
    const int32_t reported = std::clamp(request.params.getInt("pro"), 0, rule->target);
    // With target 10 and stored progress 4, a report of 7 stores 7, a report of 2 leaves 4, and a
    // report of 15 stores 10.
    row->progress = std::max(row->progress, reported);
    book.Store(*row);
    reply.putBool("r", true);
    request.Reply(std::move(reply));
}

void LobbyQuestHandlers::ClaimQuest(LobbyRequest& request) {
    QuestBook book(request);
    const int32_t uniqueId = request.params.getInt("uni");
    QuestRow* row = book.ActiveRow(uniqueId);
    const QuestRule* rule = book.Rule(uniqueId);
    if (!row || !rule || row->progress < rule->target) {
        LogInfo("lobby: actor {} claimed quest {}, which is not complete", request.account.actorId, uniqueId);
        ReplyQuestResult(request, uniqueId, false, row, NO_NEXT_QUEST);
        return;
    }
    // The row is stored as claimed before the reward is paid, so a repeated claim finds no active
    // row and pays nothing.
    row->state = QuestRow::STATE_CLAIMED;
    book.Store(*row);
    PayReward(request, *rule);
    // GiveNextQuestOn changes the vector that row points into, so the reply needs a copy taken
    // before that call.
    const QuestRow claimed = *row;
    ReplyQuestResult(request, uniqueId, true, &claimed, book.GiveNextQuestOn(rule->path));
}

void LobbyQuestHandlers::SkipQuest(LobbyRequest& request) {
    QuestBook book(request);
    const int32_t uniqueId = request.params.getInt("uni");
    QuestRow* row = book.ActiveRow(uniqueId);
    const QuestRule* rule = book.Rule(uniqueId);
    // Only daily quests can be skipped. A refusal leaves the row active and the day's skip
    // unspent.
    if (!row || !rule || rule->type != TYPE_DAILY_QUEST || book.SkippedToday()) {
        ReplyQuestResult(request, uniqueId, false, row, NO_NEXT_QUEST);
        return;
    }
    row->state = QuestRow::STATE_SKIPPED;
    book.Store(*row);
    book.MarkSkippedToday();
    // No row is passed, so the reply to an accepted skip has no "pro".
    ReplyQuestResult(request, uniqueId, true, nullptr, book.GiveNextQuestOn(rule->path));
}

void LobbyGrantExperience(LobbyRequest& request, AccountRow& account, int64_t xp) {
    account.xp += xp;
    const int32_t level = LevelForXp(request.prices, account.xp, account.level);
    // previousLevel changes only together with the level, so it keeps the level held before the
    // latest rise.
    if (level != account.level) {
        account.previousLevel = account.level;
        account.level = level;
    }
    request.store.UpdateProgress(account.actorId, account.xp, account.level, account.previousLevel);
}

}  // namespace tl::backend
