/*
 * Carries a request from its start to a settled result that callbacks can query. Local reads and
 * refused requests are created already done; a remote one is created open, gets its transfer
 * attached, and ends through complete() or abort(), whichever comes first. Both look at done_ and
 * leave a settled result alone, and a filled error_ is what failed() reports.
 */
#include "resources/res_request.h"

#include "platform/base/files.h"
#include "platform/net/http_response.h"
#include "resources/download_task_handler.h"

namespace qv::game::Resvane {

std::shared_ptr<ResRequest> ResRequest::readLocal(std::string url,
                                                  std::optional<std::filesystem::path> file,
                                                  bool readBody) {
    std::shared_ptr<ResRequest> request(new ResRequest());
    request->url_ = std::move(url);
    request->done_ = true;
    request->finalProgress_ = 1;
    // The error is kept in the request instead of thrown; the load's callback finds it through
    // failed().
    if (!file || !pathExists(*file)) {
        request->error_ = "file not found: " + request->url_;
        return request;
    }
    // file_ is set even when the body then cannot be read, so a path alone does not mean success.
    request->file_ = std::move(file);
    if (readBody) {
        auto text = readFileText(*request->file_);
        if (!text)
            request->error_ = "file unreadable: " + request->url_;
        else
            request->body_ = std::move(*text);
    }
    return request;
}

std::shared_ptr<ResRequest> ResRequest::failedAtOnce(std::string url, std::string error) {
    std::shared_ptr<ResRequest> request(new ResRequest());
    request->url_ = std::move(url);
    request->done_ = true;
    request->error_ = std::move(error);
    return request;
}

std::shared_ptr<ResRequest> ResRequest::remote(std::string url,
                                               std::shared_ptr<DownloadTaskHandler> handler) {
    std::shared_ptr<ResRequest> request(new ResRequest());
    request->url_ = std::move(url);
    request->handler_ = std::move(handler);
    return request;
}

// A failed or aborted transfer reports the share it reached, not 1.
float ResRequest::progress() const {
    if (done_ && !failed()) return finalProgress_;
    return transfer_ ? transfer_.progress().fraction() : finalProgress_;
}

HttpProgress ResRequest::transferProgress() const {
    return transfer_ ? transfer_.progress() : HttpProgress{};
}

Bytes ResRequest::data() const {
    if (handler_) return handler_->mData;
    return Bytes(body_.begin(), body_.end());
}

void ResRequest::abort() {
    if (done_) return;
    if (transfer_) transfer_.abort();
    finalProgress_ = transfer_ ? transfer_.progress().fraction() : 0;
    done_ = true;
    aborted_ = true;
    error_ = "Request aborted";
}

void ResRequest::complete(HttpResponse response) {
    if (done_) return;
    // Stored for failures as well: finishRunner looks for 416 here to clear the temporary file.
    status_ = response.status;
    if (!response.ok()) {
        error_ =
            response.message.empty() ? std::string(toString(response.error)) : response.message;
        aborted_ = response.error == HttpErrorKind::Aborted;
        finalProgress_ = transfer_ ? transfer_.progress().fraction() : 0;
    } else {
        body_ = std::move(response.body);
        finalProgress_ = 1;
    }
    if (handler_) handler_->complete(response);
    done_ = true;
}

}  // namespace qv::game::Resvane
