/*
 * Carries the shared part of a buff and picks the class for a table row. The factory builds the
 * buff from its row and then runs OnCreate; after that the triggers of the run reach it through
 * the hooks. A hook changes the note in place, either by rewriting its score or by setting a beat
 * state that the note reads back to learn whether it was forgiven.
 */
#include "level/judge/buff.h"

#include <stdexcept>
#include <string>

#include "core/messages.h"
#include "data/constant_data.h"
#include "level/judge/buffs.h"
#include "level/judge/scene_buffs.h"
#include "level/run/note_point.h"

namespace qv::game {

// LifeCount fills both lives, and mLifeType tells which one counts: 5000 is 5000 uses for a Count
// buff or 5 seconds for a Duration one.
Buff::Buff(const BuffData& row)
    : LifeData(row.LifeCount),
      LifeDuration(static_cast<float>(row.LifeCount) / 1000.0f),
      buffData(row),
      mTriggerType(static_cast<BuffTriggerType>(row.TriggerType)),
      mEffectType(static_cast<BuffEffectType>(row.EffectType)),
      mLifeType(static_cast<BuffLifeType>(row.LifeType)),
      mEffectData(row.EffectData) {}

int Buff::BaseCalculate(int score) const {
    if (mEffectType != BuffEffectType::Score_Rate) return score;
    // The product is formed in int before the division, so it must fit one; score 5 with data 1500
    // gives 7500, then 7.5, cut to 7.
    return static_cast<int>(static_cast<float>(score * mEffectData) /
                            ConstantData::BuffData_Amplify);
}

void Buff::DoLifeCount() {
    if (mLifeType == BuffLifeType::Count) --LifeData;
}

void Buff::OnPerfectCalculate(NotePoint& nPoint) {
    if (mTriggerType == BuffTriggerType::Perfect_Collect)
        nPoint.score = BaseCalculate(nPoint.score);
}

// The note tests beatState again after its trigger: Good is no longer Miss, so SetMiss takes no
// life, and None is no longer InvinciblePass, so BombExplode stops before the lives. dotShowResult
// mutes NotifyBeatState.
void Buff::Forgive(NotePoint& nPoint, bool isBomb) {
    nPoint.beatState = isBomb ? NoteBeatState::None : NoteBeatState::Good;
    nPoint.dotShowResult = true;
    GlobalFunc::SendMessage(nullptr, kFilterLevel, EMessageType::BuffMissToNormal);
}

std::unique_ptr<Buff> BuffFactory::CreateBuff(int buffId) {
    const BuffData* row = BuffDataManager::Instance().GetItem(buffId);
    if (!row) throw std::invalid_argument("BuffData has no row for buff " + std::to_string(buffId));
    return CreateBuff(*row);
}

std::unique_ptr<Buff> BuffFactory::CreateBuff(const BuffData& row) {
    std::unique_ptr<Buff> buff;
    switch (row.Id) {
        case 6002:
            buff = std::make_unique<DiamondAddScoreBuff>(row);
            break;
        case 6003:
            buff = std::make_unique<StarAddScoreBuff>(row);
            break;
        case 6004:
            buff = std::make_unique<FeverExtendBuff>(row);
            break;
        case 6005:
            buff = std::make_unique<NormalToPerfectBuff>(row);
            break;
        case 6006:
            buff = std::make_unique<MissToNormalBuff>(row);
            break;
        case 6007:
            buff = std::make_unique<FeverInvincibleBuff>(row);
            break;
        case 6008:
            buff = std::make_unique<FeverAddScoreBuff>(row);
            break;
        case 6009:
            buff = std::make_unique<PerfectExpandBuff>(row);
            break;
        case 6010:
            buff = std::make_unique<NotMissBeforeFirstCheckPointBuff>(row);
            break;
        case 6011:
            buff = std::make_unique<BossAddScoreBuff>(row);
            break;
        case 6012:
            buff = std::make_unique<BombNotDeadBuff>(row);
            break;
        case 6013:
            buff = std::make_unique<YTBNotDead>(row);
            break;
        case 6014:
            buff = std::make_unique<EndlessNotDead>(row);
            break;
        case 9000:
            buff = std::make_unique<CameraMoveBuff>(row);
            break;
        case 9001:
            buff = std::make_unique<RandomShowWithBpmBuff>(row);
            break;
        case 9002:
            buff = std::make_unique<PlayAnimationWithBpmBuff>(row);
            break;
        default:
            // An id without a class of its own still works as a plain score-rate buff.
            buff = std::make_unique<Buff>(row);
            break;
    }
    // Called here because a virtual call in the constructor would not reach the subclass.
    buff->OnCreate();
    return buff;
}

}  // namespace qv::game
