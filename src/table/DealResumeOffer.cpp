/*
 * Turns the stored deal text into the menu's offer and carries out the answer. record_ is the
 * offer itself: Start fills it, and Finish and GiveUp empty it, so a second click on either does
 * nothing.
 */
#include "table/DealResumeOffer.h"

#include <string>

#include "engine/Log.h"
#include "shell/SceneController.h"
#include "table/DealJournal.h"

void DealResumeOffer::Start() {
  if (popup) popup->SetActive(false);
  const std::optional<std::string> text = DealJournal::StoredText();
  if (!text) return;
  std::string why;
  record_ = DealRecordText::decode(*text, &why);
  if (!record_) {
    DealJournal::DropStored(why);
    return;
  }
  engine::Log::Write("Deal record found: " + std::to_string(record_->moves.size()) + " moves, stake " +
                     std::to_string(record_->stake) + ", offered");
  if (popup) popup->SetActive(true);
}

void DealResumeOffer::Finish() {
  if (!record_) return;
  if (popup) popup->SetActive(false);
  // Must come before the scene loads, since the new table takes toResume as it wakes. The stored
  // record stays, so a deal cut short again can be offered again.
  DealJournal::PrepareResume(*record_);
  record_.reset();
  SceneController::LoadScene(SceneController::GAME);
}

void DealResumeOffer::GiveUp() {
  if (!record_) return;
  if (popup) popup->SetActive(false);
  record_.reset();
  DealJournal::GiveUpStored();
}
