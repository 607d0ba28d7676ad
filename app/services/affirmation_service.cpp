/*
 * Keeps all affirmations in an in-memory AffirmationList and mirrors every change onto
 * StorageService. Most mutators write to storage, then update the list, then emit changed once;
 * the after-flash bookkeeping (markAsShown, updateSpacedRepetition, noteShownInMemory) emits
 * nothing. Queries and the weighted random draw read only the list, with time from the Clock and
 * randomness from the RandomSource. The two bulk imports build every new record first, write them
 * in one storage call and only then append them to the list and announce.
 */
#include "services/affirmation_service.h"

#include "core/clock.h"
#include "core/random_source.h"
#include "services/affirmations/affirmation_json.h"
#include "services/affirmations/spaced_repetition.h"
#include "services/storage/background_checkpoint.h"
#include "services/storage_service.h"

#include <QFile>
#include <QUuid>

#include <stdexcept>

namespace brevola {

AffirmationService::AffirmationService(StorageService& storage, const Clock& clock,
                                       RandomSource& random, QObject* parent)
    : QObject(parent), storage_(storage), clock_(clock), random_(random) {}

void AffirmationService::loadAffirmations() {
    // Replaces the whole list with what storage returns and announces once.
    list_.reset(storage_.getAffirmations());
    emit changed();
}

// Copies the matching records, keeping list order.
template <typename Keep> QList<Affirmation> AffirmationService::filtered(Keep keep) const {
    QList<Affirmation> kept;
    for (const Affirmation& record : list_.records()) {
        if (keep(record))
            kept.append(record);
    }
    return kept;
}

QList<Affirmation> AffirmationService::activeAffirmations() const {
    return filtered([](const Affirmation& a) { return a.isActive(); });
}

QList<Affirmation> AffirmationService::customAffirmations() const {
    return filtered([](const Affirmation& a) { return a.isCustom(); });
}

QList<Affirmation> AffirmationService::getByCategory(const QString& category) const {
    return filtered([&category](const Affirmation& a) { return a.category() == category; });
}

std::optional<Affirmation> AffirmationService::getRandomAffirmation() {
    const qint64 nowMs = clock_.nowMs();
    std::optional<DayPart> preferred;
    if (smartScheduleEnabled_)
        preferred = dayPartOfHour(QDateTime::fromMSecsSinceEpoch(nowMs).time().hour());
    const std::optional<qsizetype> chosen =
        chooseWeighted(list_.selectionKeys(), nowMs, preferred, random_);
    if (!chosen)
        return std::nullopt;
    return list_.at(*chosen);
}

void AffirmationService::markAsShown(const QString& id) {
    // Storage is told even for an id not in the list; the in-memory stamp uses the clock's current
    // time.
    storage_.updateLastShown(id);
    if (const auto index = list_.indexOf(id))
        list_.replaceAt(*index, list_.at(*index).copyWith({.lastShownAtMs = clock_.nowMs()}));
}

// An unknown id does nothing, not even a storage write. The list is updated before storage, so if
// the write throws the list already holds the reviewed record.
void AffirmationService::updateSpacedRepetition(const QString& id) {
    const auto index = list_.indexOf(id);
    if (!index)
        return;
    const Affirmation reviewed = SpacedRepetition::afterRepetition(list_.at(*index), clock_.now());
    list_.replaceAt(*index, reviewed);
    storage_.updateAffirmation(reviewed);
}

void AffirmationService::noteShownInMemory(const QString& id, const QDateTime& shownAt) {
    if (const auto index = list_.indexOf(id)) {
        const Affirmation shown =
            list_.at(*index).copyWith({.lastShownAtMs = shownAt.toMSecsSinceEpoch()});
        // The show stamp goes in first and afterRepetition then works on that stamped copy, both
        // at shownAt; nothing reaches storage.
        list_.replaceAt(*index, SpacedRepetition::afterRepetition(shown, shownAt));
    }
}

std::optional<Affirmation> AffirmationService::find(const QString& id) const {
    if (const auto index = list_.indexOf(id))
        return list_.at(*index);
    return std::nullopt;
}

Affirmation AffirmationService::newRecord(const QString& content,
                                          const NewAffirmationOptions& options) const {
    AffirmationFields fields;
    // A fresh random UUID without braces; other fields keep AffirmationFields' defaults.
    fields.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    fields.content = content;
    fields.category = options.category;
    fields.isCustom = options.isCustom;
    fields.createdAtMs = clock_.nowMs();
    fields.implementationIntention = options.implementationIntention;
    fields.imagePath = options.imagePath;
    return Affirmation(std::move(fields));
}

// Storage first: a throwing insert leaves the list untouched.
void AffirmationService::insert(const Affirmation& record) {
    storage_.insertAffirmation(record);
    list_.append(record);
}

bool AffirmationService::addAffirmation(const QString& content,
                                        const NewAffirmationOptions& options) {
    // The duplicate check runs only when the folded text is non-empty, so blank content is never
    // rejected as a duplicate.
    if (!AffirmationList::foldedText(content).isEmpty() && list_.containsFolded(content))
        return false;
    insert(newRecord(content, options));
    emit changed();
    return true;
}

void AffirmationService::addAffirmations(const QStringList& contents,
                                         const std::optional<QString>& category, bool isCustom) {
    // Each addition that is not skipped emits changed on its own; skipped duplicates are not
    // reported.
    for (const QString& content : contents)
        addAffirmation(content, {.category = category, .isCustom = isCustom});
}

void AffirmationService::updateAffirmation(const Affirmation& affirmation) {
    // Storage is written even for an id not in memory, but changed is emitted only when the list
    // held it.
    storage_.updateAffirmation(affirmation);
    if (const auto index = list_.indexOf(affirmation.id())) {
        list_.replaceAt(*index, affirmation);
        emit changed();
    }
}

void AffirmationService::toggleAffirmation(const QString& id) {
    if (const auto index = list_.indexOf(id)) {
        const Affirmation& record = list_.at(*index);
        updateAffirmation(record.copyWith({.isActive = !record.isActive()}));
    }
}

// The image path is read before the record leaves the list, since afterwards it is gone.
void AffirmationService::deleteAffirmation(const QString& id) {
    std::optional<QString> imagePath;
    if (const auto index = list_.indexOf(id))
        imagePath = list_.at(*index).imagePath();
    storage_.deleteAffirmation(id);
    list_.removeIds({id});
    // Only once the row is gone: a failed delete keeps its image. A missing or undeletable
    // image does not undo the delete.
    if (imagePath && !imagePath->isEmpty() && QFile::exists(*imagePath))
        QFile::remove(*imagePath);
    emit changed();
}

void AffirmationService::deleteAffirmations(const QSet<QString>& ids) {
    // Each id is deleted in storage in turn; changed is emitted even when no id matched.
    for (const QString& id : ids)
        storage_.deleteAffirmation(id);
    list_.removeIds(ids);
    emit changed();
}

void AffirmationService::setAffirmationsActive(const QSet<QString>& ids, bool active) {
    for (qsizetype i = 0; i < list_.size(); ++i) {
        const Affirmation& record = list_.at(i);
        // Records already in the wanted state are neither written nor replaced; changed is still
        // emitted once at the end.
        if (!ids.contains(record.id()) || record.isActive() == active)
            continue;
        const Affirmation changedRecord = record.copyWith({.isActive = active});
        storage_.updateAffirmation(changedRecord);
        list_.replaceAt(i, changedRecord);
    }
    emit changed();
}

// newIndex == size is allowed. For [A,B,C]: (0,3) moves A to index 2 giving [B,C,A]; (2,0) gives
// [C,A,B]. Afterwards every record's sortOrder is set to its position, copying only those that
// differ.
void AffirmationService::reorder(qsizetype oldIndex, qsizetype newIndex) {
    if (oldIndex < 0 || oldIndex >= list_.size() || newIndex < 0 || newIndex > list_.size())
        throw std::out_of_range("reorder: position outside the list");
    QList<Affirmation> reordered = list_.records();
    reordered.move(oldIndex, oldIndex < newIndex ? newIndex - 1 : newIndex);
    for (qsizetype i = 0; i < reordered.size(); ++i) {
        if (reordered.at(i).sortOrder() != i)
            reordered[i] = reordered.at(i).copyWith({.sortOrder = static_cast<int>(i)});
    }
    // The whole reordered list is handed to storage, then it replaces the list.
    storage_.updateSortOrders(reordered);
    list_.reset(std::move(reordered));
    emit changed();
}

QList<Affirmation> AffirmationService::search(const QString& query) const {
    // Without lower-cased copies of every text, which cost most of a keystroke on a long list.
    return filtered([&query](const Affirmation& a) {
        // An empty query matches every record, as QString::contains treats an empty string as
        // contained.
        return a.content().contains(query, Qt::CaseInsensitive) ||
               (a.category() && a.category()->contains(query, Qt::CaseInsensitive));
    });
}

QString AffirmationService::exportToJson() const {
    return AffirmationJson::exportList(list_.records(), clock_.now());
}

int AffirmationService::importFromJson(const QString& text) {
    return importJsonEntries(AffirmationJson::readEntries(text));
}

// Entries are handled in order and processing stops at the first one without text or with a
// problem. An entry whose text is already in the list or earlier in the batch is skipped before
// its problem is looked at. E.g. with an empty list, [A, A, B-with-problem] writes A once,
// announces, then throws B's problem.
int AffirmationService::importJsonEntries(const std::vector<AffirmationJson::Entry>& entries) {
    QList<Affirmation> added;
    QSet<QString> addedTexts;
    std::optional<std::string> problem;
    for (const AffirmationJson::Entry& entry : entries) {
        if (!entry.content) {
            problem = entry.problem;
            break;
        }
        if (list_.containsExact(*entry.content) || addedTexts.contains(*entry.content))
            continue;
        if (entry.problem) {
            problem = entry.problem;
            break;
        }
        // isCustom keeps its default of true from NewAffirmationOptions; isActive comes from the
        // file.
        AffirmationFields fields = newRecord(*entry.content, {.category = entry.category}).fields();
        fields.isActive = entry.isActive;
        added.append(Affirmation(std::move(fields)));
        addedTexts.insert(*entry.content);
    }
    // One transaction: a long file costs one commit per batch, not one per element.
    storage_.insertAffirmations(added);
    for (const Affirmation& record : std::as_const(added))
        list_.append(record);
    if (!added.isEmpty())
        emit changed();
    if (problem)
        throw JsonImportError(*problem);
    return static_cast<int>(added.size());
}

int AffirmationService::importEntries(std::span<const ImportedAffirmation> entries) {
    QList<Affirmation> added;
    QSet<QString> addedTexts;
    for (const ImportedAffirmation& entry : entries) {
        // The duplicate test of addAffirmation, also against the entries before this one.
        const QString folded = AffirmationList::foldedText(entry.text);
        if (!folded.isEmpty() && (list_.containsFolded(entry.text) || addedTexts.contains(folded)))
            continue;
        addedTexts.insert(folded);
        added.append(
            newRecord(entry.text, {.category = entry.category,
                                   .implementationIntention = entry.implementationIntention}));
    }
    try {
        // One transaction: thousands of lines cost one commit, not one each.
        storage_.insertAffirmations(added);
    } catch (const StorageError&) {
        // Nothing of the batch was written. One by one, the entries before the failing one
        // stay, as they would have without the batch, and the failure reaches the caller.
        for (const ImportedAffirmation& entry : entries)
            addAffirmation(entry.text, {.category = entry.category,
                                        .implementationIntention = entry.implementationIntention});
        // The fallback returns the same count as the batch path: all entries handed over, not
        // those added.
        return static_cast<int>(entries.size());
    }
    for (const Affirmation& record : std::as_const(added))
        list_.append(record);
    if (!added.isEmpty())
        emit changed();
    return static_cast<int>(entries.size());
}

std::unique_ptr<BackgroundCheckpoint> AffirmationService::checkpointInBackground() {
    // Built over the storage's database and file path; the caller owns it for the length of the
    // import.
    return std::make_unique<BackgroundCheckpoint>(storage_.database(), storage_.path());
}

} // namespace brevola
