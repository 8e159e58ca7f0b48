#pragma once

namespace orvalin::screens {

/// What a toast shows: the text of a key, its picture, or the text as it stands.
enum class NotificationType { LOCTEXT, LOCIMAGE, KEYISTEXT };

}  // namespace orvalin::screens
