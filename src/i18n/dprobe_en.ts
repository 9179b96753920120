<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ko_KR">
<context>
    <name>Attribute_Rows</name>
    <message>
        <source>이름</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>현재</source>
        <translation>Current</translation>
    </message>
    <message>
        <source>최악</source>
        <translation>Worst</translation>
    </message>
    <message>
        <source>임계값</source>
        <translation>Threshold</translation>
    </message>
    <message>
        <source>데이터</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>상태</source>
        <translation>Status</translation>
    </message>
</context>
<context>
    <name>Bad_Cause</name>
    <message>
        <source>매체 오류</source>
        <translation>medium error</translation>
    </message>
    <message>
        <source>응답 시간 초과</source>
        <translation>timeout</translation>
    </message>
    <message>
        <source>명령 중단/인터페이스 오류</source>
        <translation>aborted command / interface error</translation>
    </message>
    <message>
        <source>기타 오류</source>
        <translation>other error</translation>
    </message>
    <message>
        <source> (%1 섹터)</source>
        <translation> (sector %1)</translation>
    </message>
</context>
<context>
    <name>Bench_Panel</name>
    <message>
        <source>보고서 폴더:</source>
        <translation>Report folder:</translation>
    </message>
    <message>
        <source>찾아보기...</source>
        <translation>Browse...</translation>
    </message>
    <message>
        <source>디스크</source>
        <translation>Drive</translation>
    </message>
    <message>
        <source>종류</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>모델</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>시리얼</source>
        <translation>Serial</translation>
    </message>
    <message>
        <source>크기</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>판정</source>
        <translation>Verdict</translation>
    </message>
    <message>
        <source>상태</source>
        <translation>State</translation>
    </message>
    <message>
        <source>진행률</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>속도</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>남은 시간</source>
        <translation>Time left</translation>
    </message>
    <message>
        <source>결과</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>검사</source>
        <translation>Scan</translation>
    </message>
    <message>
        <source>빠른 삭제</source>
        <translation>Quick erase</translation>
    </message>
    <message>
        <source>전체 삭제</source>
        <translation>Full erase</translation>
    </message>
    <message>
        <source>자가 검사</source>
        <translation>Self-test</translation>
    </message>
    <message>
        <source>중지</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>모두 중지</source>
        <translation>Stop all</translation>
    </message>
    <message>
        <source>요약</source>
        <translation>Summary</translation>
    </message>
    <message>
        <source>요약 저장</source>
        <translation>Save summary</translation>
    </message>
    <message>
        <source>검사 결과</source>
        <translation>Scan result</translation>
    </message>
    <message>
        <source>삭제 결과</source>
        <translation>Erase result</translation>
    </message>
    <message>
        <source>문서</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>보고서를 저장할 폴더를 선택해 주세요.</source>
        <translation>Choose the folder to save the reports in.</translation>
    </message>
    <message>
        <source>대기</source>
        <translation>Idle</translation>
    </message>
    <message>
        <source>작업할 디스크를 선택해 주세요.</source>
        <translation>Please tick the drives to work on.</translation>
    </message>
    <message>
        <source>거부됨</source>
        <translation>Refused</translation>
    </message>
    <message>
        <source>다음 디스크는 삭제할 수 없습니다:<byte value="xd"/>
%1</source>
        <translation>These drives cannot be erased:<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>검사 중</source>
        <translation>Scanning</translation>
    </message>
    <message>
        <source>자가 검사 중</source>
        <translation>Self-testing</translation>
    </message>
    <message>
        <source>삭제 중</source>
        <translation>Erasing</translation>
    </message>
    <message>
        <source>검증 중</source>
        <translation>Verifying</translation>
    </message>
    <message>
        <source>분리됨</source>
        <translation>Removed</translation>
    </message>
    <message>
        <source>실패</source>
        <translation>Failed</translation>
    </message>
    <message>
        <source>열 수 없음: %1</source>
        <translation>Cannot be opened: %1</translation>
    </message>
    <message>
        <source>섹터 %1에서 멈춤</source>
        <translation>Stopped at sector %1</translation>
    </message>
    <message>
        <source>중지됨</source>
        <translation>Stopped</translation>
    </message>
    <message>
        <source>검사 중단</source>
        <translation>Scan stopped</translation>
    </message>
    <message>
        <source>완료</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>BAD 블록 %1개</source>
        <translation>%1 BAD blocks</translation>
    </message>
    <message>
        <source>이상 없음</source>
        <translation>No problem found</translation>
    </message>
    <message>
        <source>빠른 삭제 완료</source>
        <translation>Quick erase done</translation>
    </message>
    <message>
        <source>전체 삭제 완료</source>
        <translation>Full erase done</translation>
    </message>
    <message>
        <source>삭제 실패: 디스크가 분리되었습니다</source>
        <translation>Erase failed: the drive was removed</translation>
    </message>
    <message>
        <source>삭제 중단</source>
        <translation>Erase stopped</translation>
    </message>
    <message>
        <source>삭제 실패: 쓰지 못한 블록 %1</source>
        <translation>Erase failed: %1 blocks not written</translation>
    </message>
    <message>
        <source>삭제 실패: %1</source>
        <translation>Erase failed: %1</translation>
    </message>
    <message>
        <source>, 읽기 검증에서 0 아닌 섹터 %1, 읽을 수 없는 섹터 %2</source>
        <translation>, read-back: %1 sectors not zero, %2 sectors unreadable</translation>
    </message>
    <message>
        <source> (보고서를 쓰지 못했습니다: %1)</source>
        <translation> (the report was not written: %1)</translation>
    </message>
    <message>
        <source>폴더를 만들 수 없습니다: %1</source>
        <translation>The folder cannot be made: %1</translation>
    </message>
    <message>
        <source>요약을 저장했습니다:<byte value="xd"/>
%1</source>
        <translation>The summary was saved:<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>요약을 저장하지 못했습니다:<byte value="xd"/>
%1</source>
        <translation>The summary was not saved:<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>다른 디스크가 연결되어 있습니다</source>
        <translation>Another disk is attached there</translation>
    </message>
    <message>
        <source>자가 검사를 지원하지 않습니다</source>
        <translation>The drive offers no self-test</translation>
    </message>
    <message>
        <source>자가 검사를 중지했습니다</source>
        <translation>Self-test stopped</translation>
    </message>
    <message>
        <source>자가 검사가 끝났습니다</source>
        <translation>Self-test ended</translation>
    </message>
</context>
<context>
    <name>Customer_Document</name>
    <message>
        <source>5 ms 미만</source>
        <translation>under 5 ms</translation>
    </message>
    <message>
        <source>20 ms 미만</source>
        <translation>under 20 ms</translation>
    </message>
    <message>
        <source>50 ms 미만</source>
        <translation>under 50 ms</translation>
    </message>
    <message>
        <source>150 ms 미만</source>
        <translation>under 150 ms</translation>
    </message>
    <message>
        <source>500 ms 미만</source>
        <translation>under 500 ms</translation>
    </message>
    <message>
        <source>500 ms 이상</source>
        <translation>500 ms and more</translation>
    </message>
    <message>
        <source>BAD</source>
        <translation>BAD</translation>
    </message>
    <message>
        <source>(없음)</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>건강 상태</source>
        <translation>Health</translation>
    </message>
    <message>
        <source>판정</source>
        <translation>Verdict</translation>
    </message>
    <message>
        <source>SMART를 읽을 수 없습니다</source>
        <translation>SMART not available</translation>
    </message>
    <message>
        <source>이유</source>
        <translation>Reason</translation>
    </message>
    <message>
        <source>참고</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>온도</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>사용시간</source>
        <translation>Power-on time</translation>
    </message>
    <message>
        <source>%1시간</source>
        <translation>%1 hours</translation>
    </message>
    <message>
        <source>자가 검사 로그</source>
        <translation>Self-test log</translation>
    </message>
    <message>
        <source>이 디스크에는 없습니다</source>
        <translation>this drive keeps none</translation>
    </message>
    <message>
        <source>기록 없음</source>
        <translation>no entries</translation>
    </message>
    <message>
        <source>자가 검사</source>
        <translation>Self-test</translation>
    </message>
    <message>
        <source>디스크 전체 검사</source>
        <translation>Whole-drive scan</translation>
    </message>
    <message>
        <source>결과</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>이 문서를 위해 검사하지 않았습니다</source>
        <translation>Not scanned for this document</translation>
    </message>
    <message>
        <source>시작</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>종료</source>
        <translation>End</translation>
    </message>
    <message>
        <source>범위</source>
        <translation>Range</translation>
    </message>
    <message>
        <source>섹터 %1 ~ %2 (끝 섹터 포함)</source>
        <translation>sectors %1 to %2 (the last one included)</translation>
    </message>
    <message>
        <source>BAD 블록</source>
        <translation>BAD block</translation>
    </message>
    <message>
        <source>섹터 %1부터 %2섹터: %3</source>
        <translation>%2 sectors from sector %1: %3</translation>
    </message>
    <message>
        <source>읽을 수 없는 섹터</source>
        <translation>Unreadable sectors</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Vantor D-PROBE 디스크 진단 문서</source>
        <translation>Vantor D-PROBE drive diagnosis document</translation>
    </message>
    <message>
        <source>문서 번호</source>
        <translation>Document number</translation>
    </message>
    <message>
        <source>작성 시각</source>
        <translation>Made at</translation>
    </message>
    <message>
        <source>작업자</source>
        <translation>Operator</translation>
    </message>
    <message>
        <source>고객</source>
        <translation>Customer</translation>
    </message>
    <message>
        <source>자산 번호</source>
        <translation>Asset tag</translation>
    </message>
    <message>
        <source>프로그램</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>디스크</source>
        <translation>Drive</translation>
    </message>
    <message>
        <source>모델</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>시리얼</source>
        <translation>Serial</translation>
    </message>
    <message>
        <source>펌웨어</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>크기</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>%1섹터 (%2)</source>
        <translation>%1 sectors (%2)</translation>
    </message>
    <message>
        <source>버스</source>
        <translation>Bus</translation>
    </message>
    <message>
        <source>삭제</source>
        <translation>Erase</translation>
    </message>
    <message>
        <source>이 문서에는 삭제 기록이 없습니다</source>
        <translation>This document records no erase</translation>
    </message>
    <message>
        <source>확인</source>
        <translation>Verification</translation>
    </message>
    <message>
        <source>JSON 문서의 SHA-256</source>
        <translation>SHA-256 of the JSON document</translation>
    </message>
    <message>
        <source>작업자 서명</source>
        <translation>Operator&apos;s signature</translation>
    </message>
    <message>
        <source>문서 번호 %1 · %2 / %3쪽</source>
        <translation>Document %1 · page %2 of %3</translation>
    </message>
</context>
<context>
    <name>Drive_List</name>
    <message>
        <source>모델명 : </source>
        <translation>Model : </translation>
    </message>
    <message>
        <source>관리자 모드로 재시작해 주세요.</source>
        <translation>Please restart as administrator.</translation>
    </message>
</context>
<context>
    <name>Drive_Report</name>
    <message>
        <source>USB (범용 직렬 버스)</source>
        <translation>USB (Universal Serial Bus)</translation>
    </message>
    <message>
        <source>SSD (솔리드 스테이트 드라이브)</source>
        <translation>SSD (Solid State Drive)</translation>
    </message>
    <message>
        <source>HDD (하드 디스크 드라이브)</source>
        <translation>HDD (Hard Disk Drive)</translation>
    </message>
    <message>
        <source>종류</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>디스크 모델</source>
        <translation>Disk model</translation>
    </message>
    <message>
        <source>펌웨어 버전</source>
        <translation>Firmware version</translation>
    </message>
    <message>
        <source>시리얼 번호</source>
        <translation>Serial number</translation>
    </message>
    <message>
        <source>디스크 용량</source>
        <translation>Disk capacity</translation>
    </message>
    <message>
        <source>섹터 수</source>
        <translation>Sectors</translation>
    </message>
    <message>
        <source>인터페이스</source>
        <translation>Interface</translation>
    </message>
    <message>
        <source>UDMA 지원</source>
        <translation>UDMA Support</translation>
    </message>
    <message>
        <source>ATA / ATAPI 규격</source>
        <translation>ATA / ATAPI Level</translation>
    </message>
    <message>
        <source>[!] IDENTIFY 체크섬 오류: 블록이 손상되었을 수 있습니다. 아래 값은 읽은 그대로입니다.</source>
        <translation>[!] IDENTIFY checksum WRONG: the block may be damaged; the values below are shown as read.</translation>
    </message>
    <message>
        <source>%1 (%2 섹터)</source>
        <translation>%1 (%2 sectors)</translation>
    </message>
    <message>
        <source>버스</source>
        <translation>Bus</translation>
    </message>
    <message>
        <source>지오메트리</source>
        <translation>Geometry</translation>
    </message>
    <message>
        <source>실린더</source>
        <translation>Cylinders</translation>
    </message>
    <message>
        <source>헤드</source>
        <translation>Heads</translation>
    </message>
    <message>
        <source>트랙당 섹터</source>
        <translation>Sectors per track</translation>
    </message>
    <message>
        <source>섹터당 바이트</source>
        <translation>Bytes per sector</translation>
    </message>
    <message>
        <source>삭제 확인 문구</source>
        <translation>Erase confirmation</translation>
    </message>
    <message>
        <source>IDENTIFY 응답 없음</source>
        <translation>No IDENTIFY answer</translation>
    </message>
    <message>
        <source>%1 + 메타데이터 %2 B</source>
        <translation>%1 + %2 B metadata</translation>
    </message>
    <message>
        <source>NVMe 정보</source>
        <translation>NVMe information</translation>
    </message>
    <message>
        <source>NVMe 규격</source>
        <translation>NVMe version</translation>
    </message>
    <message>
        <source>PCIe 링크</source>
        <translation>PCIe link</translation>
    </message>
    <message>
        <source>%1 (최대 %2)</source>
        <translation>%1 (up to %2)</translation>
    </message>
    <message>
        <source>네임스페이스 수</source>
        <translation>Namespaces</translation>
    </message>
    <message>
        <source>네임스페이스 크기</source>
        <translation>Namespace size</translation>
    </message>
    <message>
        <source>%1 블록 (%2)</source>
        <translation>%1 blocks (%2)</translation>
    </message>
    <message>
        <source>사용 중인 LBA 형식</source>
        <translation>LBA format in use</translation>
    </message>
    <message>
        <source>LBA 형식</source>
        <translation>LBA formats</translation>
    </message>
    <message>
        <source>포맷 (Format NVM)</source>
        <translation>Format (Format NVM)</translation>
    </message>
    <message>
        <source>Sanitize: 암호화 삭제</source>
        <translation>Sanitize: crypto erase</translation>
    </message>
    <message>
        <source>Sanitize: 블록 삭제</source>
        <translation>Sanitize: block erase</translation>
    </message>
    <message>
        <source>Sanitize: 덮어쓰기</source>
        <translation>Sanitize: overwrite</translation>
    </message>
    <message>
        <source>자가 검사</source>
        <translation>Self-test</translation>
    </message>
    <message>
        <source>휘발성 쓰기 캐시</source>
        <translation>Volatile write cache</translation>
    </message>
    <message>
        <source>경고 온도 (WCTEMP)</source>
        <translation>Warning temperature (WCTEMP)</translation>
    </message>
    <message>
        <source>위험 온도 (CCTEMP)</source>
        <translation>Critical temperature (CCTEMP)</translation>
    </message>
</context>
<context>
    <name>Erase_Refusal</name>
    <message>
        <source>확인 문구가 이 디스크와 맞지 않습니다.</source>
        <translation>The confirmation does not name this disk.</translation>
    </message>
    <message>
        <source>OS가 설치된 디스크는 삭제할 수 없습니다.</source>
        <translation>The disk the operating system is installed on cannot be erased.</translation>
    </message>
    <message>
        <source>디바이스가 존재하지 않습니다.<byte value="xd"/>
 새로 고침 후 사용해 주세요.</source>
        <translation>The device does not exist.<byte value="xd"/>
 Refresh the drive list and try again.</translation>
    </message>
    <message>
        <source>파티션은 삭제할 수 없습니다.<byte value="xd"/>
디스크 전체(%s)를 선택해 주세요.</source>
        <translation>A partition cannot be erased.<byte value="xd"/>
Choose the whole disk (%s).</translation>
    </message>
    <message>
        <source>사용 중인 디스크는 삭제할 수 없습니다.<byte value="xd"/>
마운트를 해제한 후 다시 시도해 주세요.</source>
        <translation>A disk in use cannot be erased.<byte value="xd"/>
Unmount it and try again.</translation>
    </message>
    <message>
        <source>디스크 크기가 0입니다.<byte value="xd"/>
삭제할 섹터가 없습니다.</source>
        <translation>The disk size is 0.<byte value="xd"/>
There are no sectors to erase.</translation>
    </message>
    <message>
        <source>디스크 크기가 512바이트 섹터의 배수가 아닙니다.</source>
        <translation>The disk size is not a whole number of 512-byte sectors.</translation>
    </message>
    <message>
        <source>이 시스템을 시작한 부팅 매체(USB)는 삭제할 수 없습니다.</source>
        <translation>The boot medium (USB) this system started from cannot be erased.</translation>
    </message>
    <message>
        <source>디스크에 쓸 권한이 거부되었습니다.<byte value="xd"/>
%s</source>
        <translation>Permission to write to the drive was denied.<byte value="xd"/>
%s</translation>
    </message>
    <message>
        <source>다른 프로그램이 디스크를 쓰기용으로 열어 두었습니다: %s<byte value="xd"/>
그 프로그램을 끝낸 후 다시 시도해 주세요.</source>
        <translation>Another program has the drive open for writing: %s<byte value="xd"/>
End that program and try again.</translation>
    </message>
    <message>
        <source>쓰기 보호된 디스크는 삭제할 수 없습니다.<byte value="xd"/>
쓰기 보호를 해제한 후 다시 시도해 주세요.</source>
        <translation>A write-protected drive cannot be erased.<byte value="xd"/>
Remove the write protection and try again.</translation>
    </message>
</context>
<context>
    <name>Health_Verdict</name>
    <message>
        <source>SMART 상태: 드라이브가 스스로 임계값 초과(고장 임박)를 보고했습니다</source>
        <translation>SMART status: the drive itself reports a threshold exceeded (failure expected)</translation>
    </message>
    <message>
        <source>드라이브의 SMART 상태(RETURN STATUS)를 읽을 수 없어 속성값만으로 판정했습니다.</source>
        <translation>The drive&apos;s SMART status (RETURN STATUS) could not be read; the verdict rests on the attribute values alone.</translation>
    </message>
    <message>
        <source>%1: 현재값이 임계값 이하입니다 (고장 예측 속성) (현재 %2, 최악 %3, 임계값 %4)</source>
        <translation>%1: the current value is at or below the threshold (pre-failure attribute) (current %2, worst %3, threshold %4)</translation>
    </message>
    <message>
        <source>%1: 현재값이 임계값 이하입니다 (현재 %2, 최악 %3, 임계값 %4)</source>
        <translation>%1: the current value is at or below the threshold (current %2, worst %3, threshold %4)</translation>
    </message>
    <message>
        <source>%1: 과거에 임계값 이하로 떨어진 적이 있습니다 (현재 %2, 최악 %3, 임계값 %4)</source>
        <translation>%1: the value fell to or below the threshold in the past (current %2, worst %3, threshold %4)</translation>
    </message>
    <message>
        <source>%1: %2개 섹터</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>치명적 경고 (비트 값 %1): 예비 공간이 임계값 아래로 줄었습니다</source>
        <translation>Critical warning (bit value %1): the available spare fell below its threshold</translation>
    </message>
    <message>
        <source>치명적 경고 (비트 값 %1): 온도가 허용 범위를 벗어났습니다</source>
        <translation>Critical warning (bit value %1): the temperature is outside the allowed range</translation>
    </message>
    <message>
        <source>치명적 경고 (비트 값 %1): 매체 또는 내부 오류로 신뢰성이 떨어졌습니다</source>
        <translation>Critical warning (bit value %1): reliability is degraded by media or internal errors</translation>
    </message>
    <message>
        <source>치명적 경고 (비트 값 %1): 읽기 전용 모드로 바뀌었습니다</source>
        <translation>Critical warning (bit value %1): the media has been placed in read-only mode</translation>
    </message>
    <message>
        <source>치명적 경고 (비트 값 %1): 휘발성 메모리 백업 장치가 고장났습니다</source>
        <translation>Critical warning (bit value %1): the volatile memory backup device has failed</translation>
    </message>
    <message>
        <source>치명적 경고 (비트 값 %1): 영구 메모리 영역이 읽기 전용이 되었거나 신뢰할 수 없습니다</source>
        <translation>Critical warning (bit value %1): the persistent memory region has become read-only or unreliable</translation>
    </message>
    <message>
        <source>사용 가능한 예비 공간 %1%가 임계값 %2% 아래입니다</source>
        <translation>Available spare %1% is below its threshold of %2%</translation>
    </message>
    <message>
        <source>수명 사용률 %1% (90% 이상)</source>
        <translation>Percentage used %1% (90% or more)</translation>
    </message>
    <message>
        <source>매체 및 데이터 무결성 오류 %1회</source>
        <translation>%1 media and data integrity errors</translation>
    </message>
    <message>
        <source>정상</source>
        <translation>Good</translation>
    </message>
    <message>
        <source>주의</source>
        <translation>Caution</translation>
    </message>
    <message>
        <source>위험</source>
        <translation>Bad</translation>
    </message>
    <message>
        <source>드라이브의 SMART 상태(RETURN STATUS)와 임계값(READ THRESHOLDS)을 읽을 수 없어 임계값 없이 속성값만으로 판정했습니다.</source>
        <translation>The drive&apos;s SMART status (RETURN STATUS) and thresholds (READ THRESHOLDS) could not be read: the verdict rests on the attribute values alone, without thresholds.</translation>
    </message>
    <message>
        <source>드라이브가 임계값(READ THRESHOLDS)을 보내지 않았습니다: 속성의 임계값과 상태는 알 수 없습니다.</source>
        <translation>The drive sent no thresholds (READ THRESHOLDS): the attributes&apos; thresholds and statuses are unknown.</translation>
    </message>
    <message>
        <source>통과</source>
        <translation>passed</translation>
    </message>
    <message>
        <source>실패</source>
        <translation>failed</translation>
    </message>
    <message>
        <source>알 수 없음</source>
        <translation>unknown</translation>
    </message>
</context>
<context>
    <name>Identify_Feature</name>
    <message>
        <source>S.M.A.R.T 지원</source>
        <translation>S.M.A.R.T supported</translation>
    </message>
    <message>
        <source>48 비트 주소</source>
        <translation>48-bit addressing</translation>
    </message>
    <message>
        <source>읽기 미리 검색</source>
        <translation>Read look-ahead</translation>
    </message>
    <message>
        <source>쓰기 캐시</source>
        <translation>Write cache</translation>
    </message>
    <message>
        <source>장치 구성 오버레이</source>
        <translation>Device Configuration Overlay</translation>
    </message>
    <message>
        <source>보안 모드</source>
        <translation>Security mode</translation>
    </message>
    <message>
        <source>자동 소음 관리</source>
        <translation>Automatic acoustic management</translation>
    </message>
    <message>
        <source>전원 관리</source>
        <translation>Power management</translation>
    </message>
    <message>
        <source>콤팩트 플래시 카드</source>
        <translation>CompactFlash</translation>
    </message>
    <message>
        <source>고급 전원 관리</source>
        <translation>Advanced power management</translation>
    </message>
    <message>
        <source>호스트 보호 영역</source>
        <translation>Host protected area</translation>
    </message>
    <message>
        <source>전원 대기 모드</source>
        <translation>Power-up in standby</translation>
    </message>
    <message>
        <source>무연산/무동작 명령</source>
        <translation>No-operation command</translation>
    </message>
    <message>
        <source>네이티브 명령 큐잉</source>
        <translation>Native command queuing</translation>
    </message>
    <message>
        <source>TRIM</source>
        <translation>TRIM</translation>
    </message>
</context>
<context>
    <name>Nvme_Health</name>
    <message>
        <source>치명적 경고</source>
        <translation>Critical warning</translation>
    </message>
    <message>
        <source>컨트롤러가 스스로 보고하는 경고 비트입니다. 0이 아니면 예비 공간 부족, 온도 이상, 신뢰성 저하, 읽기 전용 전환 등의 문제가 있다는 뜻이므로 즉시 데이터를 백업하세요.</source>
        <translation>Warning bits the controller reports about itself. Anything but 0 means a problem such as too little spare, a temperature out of range, degraded reliability or a switch to read-only: back up the data now.</translation>
    </message>
    <message>
        <source>온도</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>복합 온도</source>
        <translation>Composite temperature</translation>
    </message>
    <message>
        <source>컨트롤러와 낸드의 온도를 합쳐 나타낸 현재 온도입니다. 70 °C를 자주 넘으면 방열과 통풍을 확인하세요.</source>
        <translation>The current temperature, combining the controller and the NAND. If it often goes above 70 °C, check the cooling and the airflow.</translation>
    </message>
    <message>
        <source>사용 가능한 예비 공간</source>
        <translation>Available spare</translation>
    </message>
    <message>
        <source>불량 블록을 대체할 수 있도록 남아 있는 예비 공간의 비율입니다. 임계값 아래로 떨어지면 곧 쓰기가 불가능해질 수 있으니 교체를 준비하세요.</source>
        <translation>The share of spare space left to replace bad blocks. Below the threshold the drive may soon stop accepting writes: prepare a replacement.</translation>
    </message>
    <message>
        <source>예비 공간 임계값</source>
        <translation>Available spare threshold</translation>
    </message>
    <message>
        <source>사용 가능한 예비 공간이 이 값보다 작아지면 컨트롤러가 치명적 경고를 보냅니다.</source>
        <translation>When the available spare falls below this value, the controller raises a critical warning.</translation>
    </message>
    <message>
        <source>수명 사용률</source>
        <translation>Percentage used</translation>
    </message>
    <message>
        <source>제조사가 정한 쓰기 수명 중 사용한 비율입니다. 100 %를 넘을 수 있으며, 90 % 이상이면 교체를 계획하세요.</source>
        <translation>The share of the maker&apos;s rated write endurance used so far. It can exceed 100 %; from 90 % on, plan a replacement.</translation>
    </message>
    <message>
        <source>읽은 데이터</source>
        <translation>Data read</translation>
    </message>
    <message>
        <source>읽은 데이터 단위</source>
        <translation>Data units read</translation>
    </message>
    <message>
        <source>호스트가 읽은 데이터의 양입니다. 한 단위는 512,000 바이트입니다.</source>
        <translation>The amount of data the host read. One unit is 512,000 bytes.</translation>
    </message>
    <message>
        <source>쓴 데이터</source>
        <translation>Data written</translation>
    </message>
    <message>
        <source>쓴 데이터 단위</source>
        <translation>Data units written</translation>
    </message>
    <message>
        <source>호스트가 쓴 데이터의 양입니다. 한 단위는 512,000 바이트이며, 제조사의 총 쓰기 보증량(TBW)과 비교해 남은 수명을 가늠할 수 있습니다.</source>
        <translation>The amount of data the host wrote. One unit is 512,000 bytes; compared with the maker&apos;s rated total bytes written (TBW) it shows the life left.</translation>
    </message>
    <message>
        <source>호스트 읽기 명령</source>
        <translation>Host read commands</translation>
    </message>
    <message>
        <source>컨트롤러가 완료한 읽기 명령의 수입니다.</source>
        <translation>The number of read commands the controller completed.</translation>
    </message>
    <message>
        <source>호스트 쓰기 명령</source>
        <translation>Host write commands</translation>
    </message>
    <message>
        <source>컨트롤러가 완료한 쓰기 명령의 수입니다.</source>
        <translation>The number of write commands the controller completed.</translation>
    </message>
    <message>
        <source>컨트롤러 사용 시간</source>
        <translation>Controller busy time</translation>
    </message>
    <message>
        <source> 분</source>
        <translation> min</translation>
    </message>
    <message>
        <source>입출력 명령을 처리하느라 컨트롤러가 바빴던 시간(분)입니다.</source>
        <translation>The time (minutes) the controller was busy with I/O commands.</translation>
    </message>
    <message>
        <source>전원 인가 횟수</source>
        <translation>Power cycles</translation>
    </message>
    <message>
        <source>드라이브에 전원이 들어온 횟수입니다.</source>
        <translation>How often the drive was powered on.</translation>
    </message>
    <message>
        <source>전원 인가 시간</source>
        <translation>Power-on hours</translation>
    </message>
    <message>
        <source> 시간</source>
        <translation> hours</translation>
    </message>
    <message>
        <source>전원이 들어와 있던 시간의 합계입니다. 절전 상태의 시간은 빠질 수 있습니다.</source>
        <translation>The total time the drive was powered on. Time in power-saving states may be left out.</translation>
    </message>
    <message>
        <source>비정상 종료 횟수</source>
        <translation>Unsafe shutdowns</translation>
    </message>
    <message>
        <source>종료 알림 없이 전원이 끊긴 횟수입니다. 자주 늘어나면 전원 공급이나 케이블을 확인하세요.</source>
        <translation>How often power was cut without a shutdown notice. If it rises often, check the power supply or the cable.</translation>
    </message>
    <message>
        <source>매체 및 데이터 무결성 오류</source>
        <translation>Media and data integrity errors</translation>
    </message>
    <message>
        <source>복구하지 못한 데이터 무결성 오류의 수입니다. 0보다 크면 데이터를 백업하고 자가 검사를 실행하세요.</source>
        <translation>The number of unrecovered data integrity errors. Above 0, back up the data and run a self-test.</translation>
    </message>
    <message>
        <source>오류 로그 항목 수</source>
        <translation>Error log entries</translation>
    </message>
    <message>
        <source>오류 정보 로그 항목 수</source>
        <translation>Error information log entries</translation>
    </message>
    <message>
        <source>컨트롤러가 기록한 오류 정보의 수입니다. 드라이버가 보낸 지원되지 않는 명령도 포함되므로 이 값만으로 고장을 판단하지 마세요.</source>
        <translation>The number of error information entries the controller logged. It includes unsupported commands sent by drivers, so do not judge a failure by this value alone.</translation>
    </message>
    <message>
        <source>경고 온도 초과 시간</source>
        <translation>Warning temperature time</translation>
    </message>
    <message>
        <source>온도가 경고 임계값 이상이었던 시간(분)입니다.</source>
        <translation>The time (minutes) the temperature was at or above the warning threshold.</translation>
    </message>
    <message>
        <source>위험 온도 초과 시간</source>
        <translation>Critical temperature time</translation>
    </message>
    <message>
        <source>온도가 위험 임계값 이상이었던 시간(분)입니다. 0보다 크면 방열 대책이 필요합니다.</source>
        <translation>The time (minutes) the temperature was at or above the critical threshold. Above 0, the drive needs better cooling.</translation>
    </message>
    <message>
        <source>온도 센서 %1</source>
        <translation>Temperature sensor %1</translation>
    </message>
    <message>
        <source>온도 센서</source>
        <translation>Temperature sensor</translation>
    </message>
    <message>
        <source>컨트롤러 안의 개별 온도 센서가 잰 온도입니다.</source>
        <translation>The temperature measured by one of the sensors inside the controller.</translation>
    </message>
</context>
<context>
    <name>Nvme_Status</name>
    <message>
        <source>성공</source>
        <translation>Successful completion</translation>
    </message>
    <message>
        <source>지원하지 않는 명령 코드</source>
        <translation>Invalid command opcode</translation>
    </message>
    <message>
        <source>명령의 필드 값이 잘못됨</source>
        <translation>Invalid field in command</translation>
    </message>
    <message>
        <source>명령 ID 충돌</source>
        <translation>Command ID conflict</translation>
    </message>
    <message>
        <source>데이터 전송 오류</source>
        <translation>Data transfer error</translation>
    </message>
    <message>
        <source>전원 차단 알림으로 명령 중단</source>
        <translation>Command aborted due to power loss notification</translation>
    </message>
    <message>
        <source>내부 오류</source>
        <translation>Internal error</translation>
    </message>
    <message>
        <source>요청에 따라 명령 중단</source>
        <translation>Command abort requested</translation>
    </message>
    <message>
        <source>제출 큐 삭제로 명령 중단</source>
        <translation>Command aborted due to submission queue deletion</translation>
    </message>
    <message>
        <source>잘못된 네임스페이스 또는 포맷</source>
        <translation>Invalid namespace or format</translation>
    </message>
    <message>
        <source>명령 순서 오류</source>
        <translation>Command sequence error</translation>
    </message>
    <message>
        <source>LBA 범위를 벗어남</source>
        <translation>LBA out of range</translation>
    </message>
    <message>
        <source>용량 초과</source>
        <translation>Capacity exceeded</translation>
    </message>
    <message>
        <source>네임스페이스가 준비되지 않음</source>
        <translation>Namespace not ready</translation>
    </message>
    <message>
        <source>포맷 진행 중</source>
        <translation>Format in progress</translation>
    </message>
    <message>
        <source>잘못된 큐 ID</source>
        <translation>Invalid queue identifier</translation>
    </message>
    <message>
        <source>잘못된 큐 크기</source>
        <translation>Invalid queue size</translation>
    </message>
    <message>
        <source>잘못된 펌웨어 슬롯</source>
        <translation>Invalid firmware slot</translation>
    </message>
    <message>
        <source>잘못된 펌웨어 이미지</source>
        <translation>Invalid firmware image</translation>
    </message>
    <message>
        <source>잘못된 로그 페이지</source>
        <translation>Invalid log page</translation>
    </message>
    <message>
        <source>잘못된 포맷</source>
        <translation>Invalid format</translation>
    </message>
    <message>
        <source>새니타이즈 금지</source>
        <translation>Sanitize prohibited</translation>
    </message>
    <message>
        <source>읽기 전용 영역에 쓰기 시도</source>
        <translation>Attempted write to read-only range</translation>
    </message>
    <message>
        <source>쓰기 오류</source>
        <translation>Write fault</translation>
    </message>
    <message>
        <source>복구할 수 없는 읽기 오류</source>
        <translation>Unrecovered read error</translation>
    </message>
    <message>
        <source>종단 간 보호 정보 검사 오류 (가드)</source>
        <translation>End-to-end guard check error</translation>
    </message>
    <message>
        <source>종단 간 보호 정보 검사 오류 (애플리케이션 태그)</source>
        <translation>End-to-end application tag check error</translation>
    </message>
    <message>
        <source>종단 간 보호 정보 검사 오류 (참조 태그)</source>
        <translation>End-to-end reference tag check error</translation>
    </message>
    <message>
        <source>비교 실패</source>
        <translation>Compare failure</translation>
    </message>
    <message>
        <source>접근 거부</source>
        <translation>Access denied</translation>
    </message>
    <message>
        <source>할당 해제되었거나 쓰지 않은 블록</source>
        <translation>Deallocated or unwritten logical block</translation>
    </message>
    <message>
        <source>일반 명령 상태</source>
        <translation>Generic command status</translation>
    </message>
    <message>
        <source>명령별 상태</source>
        <translation>Command specific status</translation>
    </message>
    <message>
        <source>매체 및 데이터 무결성 오류</source>
        <translation>Media and data integrity error</translation>
    </message>
    <message>
        <source>경로 관련 상태</source>
        <translation>Path related status</translation>
    </message>
    <message>
        <source>제조사 고유 상태</source>
        <translation>Vendor specific status</translation>
    </message>
    <message>
        <source>예약된 상태 유형</source>
        <translation>Reserved status code type</translation>
    </message>
</context>
<context>
    <name>Purge_Plan</name>
    <message>
        <source>지정한 방법 %1 (드라이브가 제공하는 방법: %2)</source>
        <translation>the method named, %1 (the drive offers: %2)</translation>
    </message>
    <message>
        <source>방법을 지정하지 않아 crypto, block, overwrite, format, security-erase 순서에서 드라이브가 제공하는 첫 방법 %1 (드라이브가 제공하는 방법: %2)</source>
        <translation>no method named: the first the drive offers in the order crypto, block, overwrite, format, security-erase, %1 (the drive offers: %2)</translation>
    </message>
</context>
<context>
    <name>Raw_Value</name>
    <message>
        <source>현재 온도 %1 °C</source>
        <translation>current temperature %1 °C</translation>
    </message>
    <message>
        <source> (최저 %1 °C, 최고 %2 °C)</source>
        <translation> (lowest %1 °C, highest %2 °C)</translation>
    </message>
    <message>
        <source>온도가 높습니다: 통풍과 냉각을 점검하세요.</source>
        <translation>The temperature is high: check the airflow and the cooling.</translation>
    </message>
    <message>
        <source>%1 시간 (약 %2일, %3년)</source>
        <translation>%1 hours (about %2 days, %3 years)</translation>
    </message>
    <message>
        <source>%1회</source>
        <translation>%1 times</translation>
    </message>
    <message>
        <source>원시값 해석: </source>
        <translation>Raw value: </translation>
    </message>
    <message>
        <source>전원 인가 </source>
        <translation>powered on </translation>
    </message>
    <message>
        <source>쓴 데이터 %1 (512바이트 LBA 기준; 일부 SSD는 다른 단위를 씁니다)</source>
        <translation>data written %1 (counting 512-byte LBAs; some SSDs use another unit)</translation>
    </message>
    <message>
        <source>읽은 데이터 %1 (512바이트 LBA 기준; 일부 SSD는 다른 단위를 씁니다)</source>
        <translation>data read %1 (counting 512-byte LBAs; some SSDs use another unit)</translation>
    </message>
    <message>
        <source>%1개 섹터</source>
        <translation>%1 sector(s)</translation>
    </message>
    <message>
        <source>불량 섹터가 있습니다: 지금 데이터를 백업하고 확장 자가 검사를 실행하세요.</source>
        <translation>There are bad sectors: back up the data now and run an extended self-test.</translation>
    </message>
    <message>
        <source>복구하지 못한 오류가 있습니다: 데이터를 백업하세요.</source>
        <translation>There are unrecovered errors: back up the data.</translation>
    </message>
    <message>
        <source>전송 오류가 있습니다: SATA 케이블을 교체하고 연결을 점검하세요.</source>
        <translation>There are transfer errors: replace the SATA cable and check the connection.</translation>
    </message>
    <message>
        <source>현재값이 임계값 이하입니다: 지금 데이터를 백업하고 드라이브 교체를 준비하세요.</source>
        <translation>The current value is at or below the threshold: back up the data now and prepare to replace the drive.</translation>
    </message>
    <message>
        <source>과거에 임계값 이하로 떨어진 적이 있습니다: 자가 검사를 실행해 보세요.</source>
        <translation>The value fell to or below the threshold in the past: run a self-test.</translation>
    </message>
</context>
<context>
    <name>SMART_Catalogue</name>
    <message>
        <source>읽기 오류율 <byte value="xd"/>
<byte value="xd"/>
디스크의 데이터를 읽는 동안 발생된 오류. <byte value="xd"/>
이 속성의 값이 증가되면 디스크 표면 또는 읽기/쓰기 헤드에 문제가 있을 수 있습니다.</source>
        <translation>Read error rate <byte value="xd"/>
<byte value="xd"/>
Errors that occurred while reading data from the disk. <byte value="xd"/>
A rising value may mean a problem with the disk surface or the read/write heads.</translation>
    </message>
    <message>
        <source>처리량 성능 <byte value="xd"/>
<byte value="xd"/>
하드디스크의 일반적인 처리 성능. <byte value="xd"/>
이 속성의 값이 감소되면 모터 또는 베어링에 문제가 있을 수 있습니다.</source>
        <translation>Throughput performance <byte value="xd"/>
<byte value="xd"/>
The general throughput of the hard disk. <byte value="xd"/>
A falling value may mean a problem with the motor or the bearings.</translation>
    </message>
    <message>
        <source>스핀업 시간 <byte value="xd"/>
<byte value="xd"/>
0부터 최고 RPM까지 회전하는 데 소요되는 시간. <byte value="xd"/>
이 속성의 값이 높으면 모터 또는 베어링에 문제가 있을 수 있습니다.</source>
        <translation>Spin-up time <byte value="xd"/>
<byte value="xd"/>
The time the platters take to go from 0 to full RPM. <byte value="xd"/>
A high value may mean a problem with the motor or the bearings.</translation>
    </message>
    <message>
        <source>시작/종료 횟수 <byte value="xd"/>
<byte value="xd"/>
스핀들 모터의 시작/종료 횟수.</source>
        <translation>Start/stop count <byte value="xd"/>
<byte value="xd"/>
How often the spindle motor started and stopped.</translation>
    </message>
    <message>
        <source>재할당 섹터 수 <byte value="xd"/>
<byte value="xd"/>
드라이브 읽기/쓰기 동작 중 오류가 발생되어, 해당 섹터를 예비 영역의 섹터로 옮긴 횟수. <byte value="xd"/>
이 속성의 값이 높으면 디스크 표면 또는 읽기/쓰기 헤드에 문제가 있을 수 있습니다.</source>
        <translation>Reallocated sectors count <byte value="xd"/>
<byte value="xd"/>
How many sectors were moved to the spare area after a read or write error. <byte value="xd"/>
A high value may mean a problem with the disk surface or the read/write heads.</translation>
    </message>
    <message>
        <source>채널 여백 읽기 <byte value="xd"/>
<byte value="xd"/>
데이터를 읽는 동안 채널의 여백 확인</source>
        <translation>Read channel margin <byte value="xd"/>
<byte value="xd"/>
The margin of the read channel while reading data</translation>
    </message>
    <message>
        <source>탐색 오류율 <byte value="xd"/>
<byte value="xd"/>
판독/기록 헤드의 위치 오차의 비율. <byte value="xd"/>
이 속성의 값이 높으면 서보 또는 헤드에 문제가 있을 수 있습니다.</source>
        <translation>Seek error rate <byte value="xd"/>
<byte value="xd"/>
The rate of positioning errors of the read/write heads. <byte value="xd"/>
A high value may mean a problem with the servo or the heads.</translation>
    </message>
    <message>
        <source>탐색 시간 성능 <byte value="xd"/>
<byte value="xd"/>
헤드의 평균 탐색 소요시간. <byte value="xd"/>
이 속성의 값이 높을수록 서보에 문제가 있을 수 있습니다.</source>
        <translation>Seek time performance <byte value="xd"/>
<byte value="xd"/>
The average time the heads take to seek. <byte value="xd"/>
The higher the value, the likelier a problem with the servo.</translation>
    </message>
    <message>
        <source>전원 인가 시간 <byte value="xd"/>
<byte value="xd"/>
전원이 인가된 시간.<byte value="xd"/>
측정 단위는 제조업체마다 다르며, 분 또는 시간으로 표기될 수 있습니다.</source>
        <translation>Power-on hours <byte value="xd"/>
<byte value="xd"/>
The time the drive has been powered on.<byte value="xd"/>
The unit differs between makers and may be minutes or hours.</translation>
    </message>
    <message>
        <source>스핀 재시도 횟수 <byte value="xd"/>
<byte value="xd"/>
스핀 시작 시도의 재시도 횟수. <byte value="xd"/>
이 속성의 값이 높을수록 모터, 베어링 또는 전원 공급장치에 문제가 있을 수 있습니다.</source>
        <translation>Spin retry count <byte value="xd"/>
<byte value="xd"/>
How often spinning up had to be retried. <byte value="xd"/>
The higher the value, the likelier a problem with the motor, the bearings or the power supply.</translation>
    </message>
    <message>
        <source>보정 시도 횟수 <byte value="xd"/>
<byte value="xd"/>
드라이브를 보정하기 위한 시도의 수. <byte value="xd"/>
이 속성의 값이 높을수록 모터, 베어링 또는 전원 공급장치에 문제가 있을 수 있습니다.</source>
        <translation>Recalibration retries <byte value="xd"/>
<byte value="xd"/>
How often the drive tried to recalibrate. <byte value="xd"/>
The higher the value, the likelier a problem with the motor, the bearings or the power supply.</translation>
    </message>
    <message>
        <source>전원 인가 횟수 <byte value="xd"/>
<byte value="xd"/>
드라이브에 인가된 전원 횟수.(on/off 횟수)</source>
        <translation>Power cycle count <byte value="xd"/>
<byte value="xd"/>
How often the drive was powered on (on/off cycles).</translation>
    </message>
    <message>
        <source>충격 감지율 <byte value="xd"/>
<byte value="xd"/>
외부에 의한 충격 및 진동으로 인한 오류 횟수.</source>
        <translation>G-sense error rate <byte value="xd"/>
<byte value="xd"/>
Errors caused by outside shock and vibration.</translation>
    </message>
    <message>
        <source>안전하지 않은 시스템 종료 횟수. <byte value="xd"/>
<byte value="xd"/>
헤드가 정상적으로 랜딩존으로 이동하지 않고 종료된 횟수.</source>
        <translation>Unsafe shutdown count. <byte value="xd"/>
<byte value="xd"/>
How often the drive was switched off without the heads moving to the landing zone.</translation>
    </message>
    <message>
        <source>로드/언로드 횟수 <byte value="xd"/>
<byte value="xd"/>
헤드가 랜딩존에서 이동한 횟수.</source>
        <translation>Load/unload cycle count <byte value="xd"/>
<byte value="xd"/>
How often the heads moved out of the landing zone.</translation>
    </message>
    <message>
        <source>온도 <byte value="xd"/>
<byte value="xd"/>
하드 디스크 내부의 현재 온도.</source>
        <translation>Temperature <byte value="xd"/>
<byte value="xd"/>
The current temperature inside the hard disk.</translation>
    </message>
    <message>
        <source>재할당 이벤트 수 <byte value="xd"/>
<byte value="xd"/>
다시 맵핑 작업된 섹터의 수. <byte value="xd"/>
이 속성의 값은 작을수록 좋습니다.</source>
        <translation>Reallocation events <byte value="xd"/>
<byte value="xd"/>
The number of remapping operations. <byte value="xd"/>
The lower this value, the better.</translation>
    </message>
    <message>
        <source>현재의 보류 섹터 수 <byte value="xd"/>
<byte value="xd"/>
리맵핑 대기의 불안정한 섹터들의 현재 개수. <byte value="xd"/>
이 섹터의 일부가 성공적으로 읽히면 값이 감소됩니다.</source>
        <translation>Current pending sectors <byte value="xd"/>
<byte value="xd"/>
The current number of unstable sectors waiting to be remapped. <byte value="xd"/>
The value falls when some of them are read successfully.</translation>
    </message>
    <message>
        <source>수정 불가능 섹터 횟수 <byte value="xd"/>
<byte value="xd"/>
데이터를 읽고 쓸 때, 복구할 수 없는 오류의 개수. <byte value="xd"/>
이 속성의 값이 높으면 디스크 표면 또는 읽기/쓰기 헤드에 문제가 있을 수 있습니다.</source>
        <translation>Offline uncorrectable <byte value="xd"/>
<byte value="xd"/>
The number of errors that could not be recovered while reading or writing data. <byte value="xd"/>
A high value may mean a problem with the disk surface or the read/write heads.</translation>
    </message>
    <message>
        <source>UDMA CRC 오류 횟수 <byte value="xd"/>
<byte value="xd"/>
디스크와 호스트 사이의 데이터 전송 시 오류의 개수. <byte value="xd"/>
이 속성의 값이 높으면, 입력 전원 또는 데이터 케이블에 문제가 있을 수 있습니다.</source>
        <translation>UDMA CRC error count <byte value="xd"/>
<byte value="xd"/>
Errors in data transfers between the disk and the host. <byte value="xd"/>
A high value may mean a problem with the power input or the data cable.</translation>
    </message>
    <message>
        <source>쓰기 오류율 <byte value="xd"/>
<byte value="xd"/>
디스크에 데이터를 쓰는 동안 발생된 오류의 개수.</source>
        <translation>Write error rate <byte value="xd"/>
<byte value="xd"/>
The number of errors while writing data to the disk.</translation>
    </message>
    <message>
        <source>데이터 주소 표시 오류의 수 <byte value="xd"/>
<byte value="xd"/>
부정확하거나 잘못된 주소 표시의 수입니다.</source>
        <translation>Data address mark errors <byte value="xd"/>
<byte value="xd"/>
The number of inaccurate or wrong address marks.</translation>
    </message>
    <message>
        <source>온도에 의한 오류 비율 <byte value="xd"/>
<byte value="xd"/>
고온에 의한 오류의 수.</source>
        <translation>Thermal asperity rate <byte value="xd"/>
<byte value="xd"/>
The number of errors caused by heat.</translation>
    </message>
    <message>
        <source>비행 높이 <byte value="xd"/>
<byte value="xd"/>
디스크 표면으로부터 헤드까지의 높이. <byte value="xd"/>
너무 높으면 읽기/쓰기 오류의 가능성이 있으며, 너무 낮으면 스크래치가 발생될 가능성이 있다.</source>
        <translation>Flying height <byte value="xd"/>
<byte value="xd"/>
The height of the heads above the disk surface. <byte value="xd"/>
Too high risks read/write errors; too low risks scratches.</translation>
    </message>
    <message>
        <source>높은 전류 스핀 <byte value="xd"/>
<byte value="xd"/>
스핀업 동안의 전류 값. <byte value="xd"/>
디스크를 회전하는 데 사용되는 전류량입니다.</source>
        <translation>Spin high current <byte value="xd"/>
<byte value="xd"/>
The current during spin-up. <byte value="xd"/>
The amount of current used to spin the platters.</translation>
    </message>
    <message>
        <source>오프라인 탐색 성능 <byte value="xd"/>
<byte value="xd"/>
내부의 자체 테스트를 하는 동안의 드라이브 성능입니다.</source>
        <translation>Offline seek performance <byte value="xd"/>
<byte value="xd"/>
The drive&apos;s performance during its internal self-tests.</translation>
    </message>
    <message>
        <source>디스크 이동 <byte value="xd"/>
<byte value="xd"/>
일반적으로 충격이나 고온에 의해 디스크의 스핀들이 이동.</source>
        <translation>Disk shift <byte value="xd"/>
<byte value="xd"/>
How far the platters moved on the spindle, usually from shock or heat.</translation>
    </message>
    <message>
        <source>충격 감지 오류 <byte value="xd"/>
<byte value="xd"/>
외부에 의한 충격이나 진동으로 인한 오류의 수.</source>
        <translation>G-sense error rate <byte value="xd"/>
<byte value="xd"/>
The number of errors caused by outside shock or vibration.</translation>
    </message>
    <message>
        <source>로드 시간 <byte value="xd"/>
<byte value="xd"/>
디스크가 동작하는 동안 전원 공급 수. <byte value="xd"/>
이 속성값은 전원이 공급된 시점부터 매시간 한 번씩 증가된다.</source>
        <translation>Loaded hours <byte value="xd"/>
<byte value="xd"/>
The time the disk worked under load. <byte value="xd"/>
The value rises once an hour from power-on.</translation>
    </message>
    <message>
        <source>로드/언로드 재시도 횟수. <byte value="xd"/>
<byte value="xd"/>
디스크 헤드가 랜딩존에서 데이터존으로 이동하는 횟수.</source>
        <translation>Load/unload retry count. <byte value="xd"/>
<byte value="xd"/>
How often the heads moved from the landing zone to the data zone.</translation>
    </message>
    <message>
        <source>로드 마찰 <byte value="xd"/>
<byte value="xd"/>
기계 부품 사이의 마찰 속도.<byte value="xd"/>
이 속성의 값이 높으면, 하드 디스크의 기계적 부분에 문제가 있을 수 있습니다.</source>
        <translation>Load friction <byte value="xd"/>
<byte value="xd"/>
The friction between mechanical parts.<byte value="xd"/>
A high value may mean a problem with the mechanics of the hard disk.</translation>
    </message>
    <message>
        <source>로드/언로드 횟수 <byte value="xd"/>
<byte value="xd"/>
전체 로드 사이클 횟수.</source>
        <translation>Load/unload cycles <byte value="xd"/>
<byte value="xd"/>
The total number of load cycles.</translation>
    </message>
    <message>
        <source>로드-인 타임 <byte value="xd"/>
<byte value="xd"/>
헤드가 로드되는 시간. <byte value="xd"/>
헤드의 읽기/쓰기 동작을 위한 데이터존에서의 시간.</source>
        <translation>Load-in time <byte value="xd"/>
<byte value="xd"/>
The time the heads are loaded. <byte value="xd"/>
The time the heads spend over the data zone to read and write.</translation>
    </message>
    <message>
        <source>토크 증가 속도 <byte value="xd"/>
<byte value="xd"/>
하드 디스크의 스핀업 동작 중에 토크 증가.</source>
        <translation>Torque amplification <byte value="xd"/>
<byte value="xd"/>
The torque increase while the hard disk spins up.</translation>
    </message>
    <message>
        <source>GMR 헤드 진폭</source>
        <translation>GMR head amplitude</translation>
    </message>
    <message>
        <source>온도 <byte value="xd"/>
<byte value="xd"/>
하드디스크 내부 온도</source>
        <translation>Temperature <byte value="xd"/>
<byte value="xd"/>
The temperature inside the hard disk</translation>
    </message>
    <message>
        <source>헤드 비행 시간 <byte value="xd"/>
<byte value="xd"/>
헤드 위치 시간 수. <byte value="xd"/>
드라이브 헤드에 위치하는 동안 소요 시간.</source>
        <translation>Head flying hours <byte value="xd"/>
<byte value="xd"/>
The time the heads were positioned. <byte value="xd"/>
The time spent with the heads in position.</translation>
    </message>
    <message>
        <source>읽기 오류 재시도율 <byte value="xd"/>
<byte value="xd"/>
읽기 작업 시 재시도 횟수. <byte value="xd"/>
디스크 표면에서 섹터를 읽는 동안 발생한 오류의 개수.</source>
        <translation>Read error retry rate <byte value="xd"/>
<byte value="xd"/>
How often a read had to be retried. <byte value="xd"/>
The number of errors while reading sectors from the disk surface.</translation>
    </message>
    <message>
        <source>소프트 읽기 오류 <byte value="xd"/>
<byte value="xd"/>
소프트 읽기 오류 횟수.</source>
        <translation>Soft read error rate <byte value="xd"/>
<byte value="xd"/>
The number of soft read errors.</translation>
    </message>
    <message>
        <source>하드웨어 ECC 복구 <byte value="xd"/>
<byte value="xd"/>
수정 가능한 오류의 개수. <byte value="xd"/>
내부 오류 수정 알고리즘에 의해 수정된 오류의 수로 제조사에 따라 다를 수 있습니다.</source>
        <translation>Hardware ECC recovered <byte value="xd"/>
<byte value="xd"/>
The number of correctable errors. <byte value="xd"/>
Errors corrected by the internal error correction; the meaning differs between makers.</translation>
    </message>
    <message>
        <source>소프트 읽기 오류 비율 <byte value="xd"/>
<byte value="xd"/>
소프트 읽기 오류의 수 <byte value="xd"/>
Uncorrectable 읽기 오류의 수입니다.</source>
        <translation>Soft read error rate <byte value="xd"/>
<byte value="xd"/>
The number of soft read errors <byte value="xd"/>
(uncorrectable read errors).</translation>
    </message>
    <message>
        <source>데이터 보정 오류의 수 <byte value="xd"/>
<byte value="xd"/>
에러 정정 시 잘못된 검사로 인한 오류의 수.</source>
        <translation>Run out cancel <byte value="xd"/>
<byte value="xd"/>
Errors from a wrong check during error correction.</translation>
    </message>
    <message>
        <source>소프트 ECC 수정 <byte value="xd"/>
<byte value="xd"/>
소프트 ECC에 의해 수정된 오류의 개수.</source>
        <translation>Soft ECC corrections <byte value="xd"/>
<byte value="xd"/>
The number of errors corrected by soft ECC.</translation>
    </message>
    <message>
        <source>스핀버즈 <byte value="xd"/>
<byte value="xd"/>
스핀업하는 데 필요한 사이클의 수. <byte value="xd"/>
전력 부족으로 인하여, 드라이브의 스핀업을 재시도하는 횟수입니다.</source>
        <translation>Spin buzz <byte value="xd"/>
<byte value="xd"/>
The number of cycles needed to spin up. <byte value="xd"/>
How often the drive retried spinning up for lack of power.</translation>
    </message>
    <message>
        <source>파워 오프 <byte value="xd"/>
<byte value="xd"/>
전원 끄기 사이클 수.</source>
        <translation>Power-off retracts <byte value="xd"/>
<byte value="xd"/>
The number of power-off cycles.</translation>
    </message>
</context>
<context>
    <name>SMART_Explanations</name>
    <message>
        <source>제조사 전용 속성 <byte value="xd"/>
<byte value="xd"/>
제조사만 의미를 공개한 값입니다. 현재값이 임계값보다 크면 정상으로 봅니다.</source>
        <translation>Vendor-specific attribute <byte value="xd"/>
<byte value="xd"/>
Only the maker documents its meaning. A current value above the threshold counts as good.</translation>
    </message>
    <message>
        <source>지우기/쓰기 횟수 <byte value="xd"/>
<byte value="xd"/>
플래시 블록을 지우고 다시 쓴 횟수입니다. 값이 커질수록 수명이 줄어듭니다.</source>
        <translation>Erase/program cycles <byte value="xd"/>
<byte value="xd"/>
How often flash blocks were erased and written again. The higher the value, the less life is left.</translation>
    </message>
    <message>
        <source>변환 테이블 재구성 <byte value="xd"/>
<byte value="xd"/>
전원이 갑자기 끊긴 뒤 주소 변환 테이블을 다시 만든 횟수입니다. 자주 늘어나면 전원 공급을 점검하세요.</source>
        <translation>Translation table rebuild <byte value="xd"/>
<byte value="xd"/>
How often the address translation table was rebuilt after a sudden power loss. If it rises often, check the power supply.</translation>
    </message>
    <message>
        <source>SLC 영역 총 지우기 횟수 <byte value="xd"/>
<byte value="xd"/>
SLC 캐시 블록을 지운 횟수의 합계입니다.</source>
        <translation>SLC total erase count <byte value="xd"/>
<byte value="xd"/>
The total number of erases of the SLC cache blocks.</translation>
    </message>
    <message>
        <source>SLC 영역 최대 지우기 횟수 <byte value="xd"/>
<byte value="xd"/>
가장 많이 지운 SLC 캐시 블록의 지우기 횟수입니다.</source>
        <translation>SLC maximum erase count <byte value="xd"/>
<byte value="xd"/>
The erase count of the most erased SLC cache block.</translation>
    </message>
    <message>
        <source>SLC 영역 최소 지우기 횟수 <byte value="xd"/>
<byte value="xd"/>
가장 적게 지운 SLC 캐시 블록의 지우기 횟수입니다.</source>
        <translation>SLC minimum erase count <byte value="xd"/>
<byte value="xd"/>
The erase count of the least erased SLC cache block.</translation>
    </message>
    <message>
        <source>SLC 영역 평균 지우기 횟수 <byte value="xd"/>
<byte value="xd"/>
SLC 캐시 블록의 평균 지우기 횟수입니다.</source>
        <translation>SLC average erase count <byte value="xd"/>
<byte value="xd"/>
The average erase count of the SLC cache blocks.</translation>
    </message>
    <message>
        <source>정정 불가 섹터 수 <byte value="xd"/>
<byte value="xd"/>
오류 정정으로도 읽지 못한 섹터의 수입니다. 0보다 크면 데이터를 백업하세요.</source>
        <translation>Uncorrectable sectors <byte value="xd"/>
<byte value="xd"/>
The number of sectors that could not be read even with error correction. Above 0, back up the data.</translation>
    </message>
    <message>
        <source>유효 예비 블록 <byte value="xd"/>
<byte value="xd"/>
불량 블록을 대체할 수 있도록 남은 예비 블록의 수입니다. 줄어들수록 수명이 다해 갑니다.</source>
        <translation>Valid spare blocks <byte value="xd"/>
<byte value="xd"/>
The number of spare blocks left to replace bad blocks. As it falls, the drive nears the end of its life.</translation>
    </message>
    <message>
        <source>총 지우기 횟수 <byte value="xd"/>
<byte value="xd"/>
모든 플래시 블록의 지우기 횟수 합계입니다.</source>
        <translation>Total erase count <byte value="xd"/>
<byte value="xd"/>
The total erase count of all flash blocks.</translation>
    </message>
    <message>
        <source>최대 지우기 횟수 <byte value="xd"/>
<byte value="xd"/>
가장 많이 지운 블록의 지우기 횟수입니다. 제조사가 정한 한계에 가까우면 교체를 준비하세요.</source>
        <translation>Maximum erase count <byte value="xd"/>
<byte value="xd"/>
The erase count of the most erased block. Near the maker&apos;s limit, prepare a replacement.</translation>
    </message>
    <message>
        <source>최소 지우기 횟수 <byte value="xd"/>
<byte value="xd"/>
가장 적게 지운 블록의 지우기 횟수입니다.</source>
        <translation>Minimum erase count <byte value="xd"/>
<byte value="xd"/>
The erase count of the least erased block.</translation>
    </message>
    <message>
        <source>평균 지우기 횟수 <byte value="xd"/>
<byte value="xd"/>
블록의 평균 지우기 횟수로, 쓰기 수명을 얼마나 썼는지 보여 줍니다.</source>
        <translation>Average erase count <byte value="xd"/>
<byte value="xd"/>
The average erase count of the blocks: how much of the write endurance is used.</translation>
    </message>
    <message>
        <source>남은 수명 <byte value="xd"/>
<byte value="xd"/>
제조사가 계산한 남은 수명의 백분율입니다. 10% 아래면 교체하세요.</source>
        <translation>Remaining life <byte value="xd"/>
<byte value="xd"/>
The remaining life in percent, as the maker computes it. Below 10%, replace the drive.</translation>
    </message>
    <message>
        <source>사용 가능한 예비 공간 <byte value="xd"/>
<byte value="xd"/>
불량 블록 대체에 쓸 수 있는 예비 공간입니다. 현재값이 임계값에 가까우면 교체를 준비하세요.</source>
        <translation>Available spare <byte value="xd"/>
<byte value="xd"/>
The spare space that can replace bad blocks. With the current value near the threshold, prepare a replacement.</translation>
    </message>
    <message>
        <source>프로그램 실패 횟수 <byte value="xd"/>
<byte value="xd"/>
플래시에 쓰기(프로그램)가 실패한 횟수입니다. 늘어나면 플래시가 노화되고 있다는 뜻입니다.</source>
        <translation>Program fail count <byte value="xd"/>
<byte value="xd"/>
How often writing (programming) the flash failed. A rising count means the flash is ageing.</translation>
    </message>
    <message>
        <source>지우기 실패 횟수 <byte value="xd"/>
<byte value="xd"/>
플래시 블록 지우기가 실패한 횟수입니다. 늘어나면 데이터를 백업하세요.</source>
        <translation>Erase fail count <byte value="xd"/>
<byte value="xd"/>
How often erasing a flash block failed. If it rises, back up the data.</translation>
    </message>
    <message>
        <source>웨어 레벨링 최대 지우기 횟수 <byte value="xd"/>
<byte value="xd"/>
가장 많이 지운 블록의 지우기 횟수입니다. 현재값은 남은 수명을 뜻합니다.</source>
        <translation>Wear levelling worst-case erase count <byte value="xd"/>
<byte value="xd"/>
The erase count of the most erased block. The current value stands for the life left.</translation>
    </message>
    <message>
        <source>예기치 않은 전원 차단 횟수 <byte value="xd"/>
<byte value="xd"/>
종료 명령 없이 전원이 끊긴 횟수입니다. 자주 늘어나면 전원과 케이블을 점검하세요.</source>
        <translation>Unexpected power loss count <byte value="xd"/>
<byte value="xd"/>
How often power was cut without a shutdown command. If it rises often, check the power and the cable.</translation>
    </message>
    <message>
        <source>정전 보호 실패 <byte value="xd"/>
<byte value="xd"/>
정전 보호 회로(커패시터) 자가 점검 결과입니다. 실패가 기록되면 전원 차단 시 데이터를 잃을 수 있습니다.</source>
        <translation>Power loss protection failure <byte value="xd"/>
<byte value="xd"/>
The result of the self-check of the power loss protection (capacitors). With a failure logged, data can be lost when power is cut.</translation>
    </message>
    <message>
        <source>지우기 실패 횟수 <byte value="xd"/>
<byte value="xd"/>
플래시 블록 지우기가 실패한 횟수입니다.</source>
        <translation>Erase fail count <byte value="xd"/>
<byte value="xd"/>
How often erasing a flash block failed.</translation>
    </message>
    <message>
        <source>웨어 레벨링 횟수 <byte value="xd"/>
<byte value="xd"/>
블록의 평균 지우기 횟수로 쓰기 수명의 사용 정도를 나타냅니다. 현재값이 낮아질수록 수명이 줄어듭니다.</source>
        <translation>Wear levelling count <byte value="xd"/>
<byte value="xd"/>
The average erase count of the blocks, showing how much write endurance is used. The lower the current value, the less life is left.</translation>
    </message>
    <message>
        <source>사용한 예비 블록 수 <byte value="xd"/>
<byte value="xd"/>
불량 블록을 대체하느라 쓴 예비 블록의 수입니다. 늘어나면 플래시가 노화되고 있습니다.</source>
        <translation>Used reserved blocks <byte value="xd"/>
<byte value="xd"/>
The number of spare blocks used to replace bad blocks. A rising count means the flash is ageing.</translation>
    </message>
    <message>
        <source>사용한 예비 블록 합계 <byte value="xd"/>
<byte value="xd"/>
모든 칩에서 쓴 예비 블록의 합계입니다. 늘어나면 데이터를 백업하세요.</source>
        <translation>Used reserved blocks total <byte value="xd"/>
<byte value="xd"/>
The spare blocks used on all chips together. If it rises, back up the data.</translation>
    </message>
    <message>
        <source>남은 예비 블록 합계 <byte value="xd"/>
<byte value="xd"/>
아직 쓰지 않은 예비 블록의 수입니다. 0에 가까우면 교체를 준비하세요.</source>
        <translation>Unused reserved blocks total <byte value="xd"/>
<byte value="xd"/>
The number of spare blocks not used yet. Near 0, prepare a replacement.</translation>
    </message>
    <message>
        <source>비정렬 접근 횟수 <byte value="xd"/>
<byte value="xd"/>
섹터 경계에 맞지 않는 접근 횟수입니다. 고장과는 관계가 없습니다.</source>
        <translation>Unaligned access count <byte value="xd"/>
<byte value="xd"/>
The number of accesses not aligned to sector boundaries. It has nothing to do with failures.</translation>
    </message>
    <message>
        <source>프로그램 실패 합계 <byte value="xd"/>
<byte value="xd"/>
플래시 쓰기가 실패한 횟수의 합계입니다. 늘어나면 데이터를 백업하세요.</source>
        <translation>Program fail count total <byte value="xd"/>
<byte value="xd"/>
The total number of failed flash writes. If it rises, back up the data.</translation>
    </message>
    <message>
        <source>지우기 실패 합계 <byte value="xd"/>
<byte value="xd"/>
플래시 블록 지우기가 실패한 횟수의 합계입니다. 늘어나면 데이터를 백업하세요.</source>
        <translation>Erase fail count total <byte value="xd"/>
<byte value="xd"/>
The total number of failed flash block erases. If it rises, back up the data.</translation>
    </message>
    <message>
        <source>SATA 속도 저하 오류 <byte value="xd"/>
<byte value="xd"/>
링크 오류로 SATA 속도를 낮춘 횟수입니다. 늘어나면 케이블과 포트를 점검하세요.</source>
        <translation>SATA downshift errors <byte value="xd"/>
<byte value="xd"/>
How often link errors made the drive lower the SATA speed. If it rises, check the cable and the port.</translation>
    </message>
    <message>
        <source>종단 간 오류 <byte value="xd"/>
<byte value="xd"/>
드라이브 캐시를 거치는 동안 데이터가 손상된 횟수입니다. 0보다 크면 데이터를 백업하고 교체를 고려하세요.</source>
        <translation>End-to-end errors <byte value="xd"/>
<byte value="xd"/>
How often data was corrupted on its way through the drive&apos;s cache. Above 0, back up the data and consider a replacement.</translation>
    </message>
    <message>
        <source>헤드 안정성 <byte value="xd"/>
<byte value="xd"/>
헤드의 안정성을 나타내는 제조사 값입니다. 현재값이 임계값에 가까우면 헤드 이상일 수 있습니다.</source>
        <translation>Head stability <byte value="xd"/>
<byte value="xd"/>
The maker&apos;s measure of head stability. With the current value near the threshold, the heads may be failing.</translation>
    </message>
    <message>
        <source>진동 감지 <byte value="xd"/>
<byte value="xd"/>
작동 중 감지된 진동 횟수입니다. 늘어나면 설치 상태를 점검하세요.</source>
        <translation>Vibration detected <byte value="xd"/>
<byte value="xd"/>
How often vibration was detected in operation. If it rises, check how the drive is mounted.</translation>
    </message>
    <message>
        <source>보고된 정정 불가 오류 <byte value="xd"/>
<byte value="xd"/>
오류 정정으로 복구하지 못해 호스트에 오류로 보고한 횟수입니다. 0보다 크면 데이터를 백업하세요.</source>
        <translation>Reported uncorrectable errors <byte value="xd"/>
<byte value="xd"/>
How often error correction failed and an error was reported to the host. Above 0, back up the data.</translation>
    </message>
    <message>
        <source>명령 시간 초과 <byte value="xd"/>
<byte value="xd"/>
전원이나 케이블 문제로 명령이 시간 안에 끝나지 않은 횟수입니다. 늘어나면 케이블과 전원을 점검하세요.</source>
        <translation>Command timeouts <byte value="xd"/>
<byte value="xd"/>
How often a command did not finish in time because of power or cable problems. If it rises, check the cable and the power.</translation>
    </message>
    <message>
        <source>높은 비행 쓰기 <byte value="xd"/>
<byte value="xd"/>
헤드가 정상보다 높이 떠서 쓴 횟수입니다. 늘어나면 충격이나 진동을 의심하세요.</source>
        <translation>High fly writes <byte value="xd"/>
<byte value="xd"/>
How often the heads wrote while flying higher than normal. If it rises, suspect shock or vibration.</translation>
    </message>
    <message>
        <source>공기 흐름 온도 <byte value="xd"/>
<byte value="xd"/>
드라이브 주변 공기의 온도입니다. 원시값의 낮은 바이트가 섭씨 온도이며, 높으면 통풍을 개선하세요.</source>
        <translation>Airflow temperature <byte value="xd"/>
<byte value="xd"/>
The temperature of the air around the drive. The low byte of the raw value is in degrees Celsius; if it is high, improve the airflow.</translation>
    </message>
    <message>
        <source>쓰기 중 진동 <byte value="xd"/>
<byte value="xd"/>
쓰는 동안 감지된 진동의 횟수입니다.</source>
        <translation>Vibration during write <byte value="xd"/>
<byte value="xd"/>
How often vibration was detected while writing.</translation>
    </message>
    <message>
        <source>쓰기 중 충격 <byte value="xd"/>
<byte value="xd"/>
쓰는 동안 감지된 충격의 횟수입니다. 늘어나면 설치 상태를 점검하세요.</source>
        <translation>Shock during write <byte value="xd"/>
<byte value="xd"/>
How often shock was detected while writing. If it rises, check how the drive is mounted.</translation>
    </message>
    <message>
        <source>남은 수명 <byte value="xd"/>
<byte value="xd"/>
SSD의 남은 수명을 백분율로 나타냅니다. 현재값이 10 아래로 떨어지면 교체하세요.</source>
        <translation>Remaining life <byte value="xd"/>
<byte value="xd"/>
The SSD&apos;s remaining life in percent. When the current value falls below 10, replace the drive.</translation>
    </message>
    <message>
        <source>사용 가능한 예비 공간 <byte value="xd"/>
<byte value="xd"/>
불량 블록 대체에 남은 예비 공간입니다. 현재값이 임계값에 가까우면 교체를 준비하세요.</source>
        <translation>Available spare <byte value="xd"/>
<byte value="xd"/>
The spare space left to replace bad blocks. With the current value near the threshold, prepare a replacement.</translation>
    </message>
    <message>
        <source>매체 마모 지표 <byte value="xd"/>
<byte value="xd"/>
플래시의 마모 정도입니다. 현재값은 100에서 시작해 쓰기 수명을 쓸수록 줄어들며, 1에 가까우면 교체하세요.</source>
        <translation>Media wearout indicator <byte value="xd"/>
<byte value="xd"/>
How worn the flash is. The current value starts at 100 and falls as the write endurance is used; near 1, replace the drive.</translation>
    </message>
    <message>
        <source>정상 종료 횟수 <byte value="xd"/>
<byte value="xd"/>
대부분의 SSD에서 예고된(정상) 전원 차단 횟수입니다. 고장과는 관계가 없습니다.</source>
        <translation>Orderly power-off count <byte value="xd"/>
<byte value="xd"/>
On most SSDs, the number of announced (orderly) power-offs. It has nothing to do with failures.</translation>
    </message>
    <message>
        <source>총 쓴 LBA <byte value="xd"/>
<byte value="xd"/>
호스트가 쓴 섹터 수의 합계입니다. 보통 512바이트 단위이며 드라이브의 사용량을 보여 줍니다.</source>
        <translation>Total LBAs written <byte value="xd"/>
<byte value="xd"/>
The total number of sectors the host wrote, usually of 512 bytes: how much the drive has been used.</translation>
    </message>
    <message>
        <source>총 쓴 데이터 <byte value="xd"/>
<byte value="xd"/>
호스트가 쓴 데이터의 합계입니다. 제조사의 총 쓰기 보증량(TBW)과 비교해 남은 수명을 가늠하세요.</source>
        <translation>Total data written <byte value="xd"/>
<byte value="xd"/>
The total data the host wrote. Compare it with the maker&apos;s rated total bytes written (TBW) to judge the life left.</translation>
    </message>
    <message>
        <source>총 읽은 LBA <byte value="xd"/>
<byte value="xd"/>
호스트가 읽은 섹터 수의 합계입니다. 보통 512바이트 단위입니다.</source>
        <translation>Total LBAs read <byte value="xd"/>
<byte value="xd"/>
The total number of sectors the host read, usually of 512 bytes.</translation>
    </message>
    <message>
        <source>총 쓴 LBA (확장) <byte value="xd"/>
<byte value="xd"/>
총 쓴 LBA의 상위 자리입니다.</source>
        <translation>Total LBAs written (expanded) <byte value="xd"/>
<byte value="xd"/>
The upper digits of the total LBAs written.</translation>
    </message>
    <message>
        <source>플래시 쓰기량 <byte value="xd"/>
<byte value="xd"/>
컨트롤러가 플래시에 실제로 쓴 양입니다(제조사마다 단위가 다릅니다). 호스트 쓰기량보다 크게 늘면 쓰기 증폭이 큰 것입니다.</source>
        <translation>Flash writes <byte value="xd"/>
<byte value="xd"/>
What the controller actually wrote to the flash (the unit differs between makers). If it grows much faster than the host writes, write amplification is high.</translation>
    </message>
    <message>
        <source>총 호스트 쓰기 <byte value="xd"/>
<byte value="xd"/>
호스트가 쓴 섹터 수의 합계입니다.</source>
        <translation>Total host writes <byte value="xd"/>
<byte value="xd"/>
The total number of sectors the host wrote.</translation>
    </message>
    <message>
        <source>호스트 쓰기 페이지 <byte value="xd"/>
<byte value="xd"/>
호스트 쓰기로 프로그램한 플래시 페이지 수입니다.</source>
        <translation>Host program pages <byte value="xd"/>
<byte value="xd"/>
The number of flash pages programmed for host writes.</translation>
    </message>
    <message>
        <source>백그라운드 쓰기 페이지 <byte value="xd"/>
<byte value="xd"/>
가비지 컬렉션 등 내부 작업으로 프로그램한 플래시 페이지 수입니다.</source>
        <translation>Background program pages <byte value="xd"/>
<byte value="xd"/>
The number of flash pages programmed by internal work such as garbage collection.</translation>
    </message>
    <message>
        <source>NAND 쓰기량 <byte value="xd"/>
<byte value="xd"/>
플래시에 쓴 양을 GiB 단위로 센 값입니다.</source>
        <translation>NAND writes <byte value="xd"/>
<byte value="xd"/>
The amount written to the flash, counted in GiB.</translation>
    </message>
    <message>
        <source>최소 남은 예비 블록 <byte value="xd"/>
<byte value="xd"/>
가장 적게 남은 칩의 예비 블록 수입니다.</source>
        <translation>Minimum spare blocks left <byte value="xd"/>
<byte value="xd"/>
The spare blocks left on the chip with the fewest.</translation>
    </message>
    <message>
        <source>충격 감지 <byte value="xd"/>
<byte value="xd"/>
드라이브가 감지한 충격의 횟수입니다. 늘어나면 설치와 운반 상태를 점검하세요.</source>
        <translation>Shock detected <byte value="xd"/>
<byte value="xd"/>
How often the drive detected a shock. If it rises, check how the drive is mounted and carried.</translation>
    </message>
    <message>
        <source>새로 생긴 불량 블록 <byte value="xd"/>
<byte value="xd"/>
사용 중에 새로 생긴 불량 블록의 수입니다. 늘어나면 데이터를 백업하세요.</source>
        <translation>Grown bad blocks <byte value="xd"/>
<byte value="xd"/>
The number of bad blocks that appeared in use. If it rises, back up the data.</translation>
    </message>
    <message>
        <source>낙하 보호 <byte value="xd"/>
<byte value="xd"/>
낙하를 감지해 헤드를 대피시킨 횟수입니다. 노트북 드라이브에서 늘어나면 충격에 주의하세요.</source>
        <translation>Free fall protection <byte value="xd"/>
<byte value="xd"/>
How often the drive sensed a fall and parked its heads. If it rises on a laptop drive, beware of shocks.</translation>
    </message>
</context>
<context>
    <name>Scan_Overview</name>
    <message>
        <source>검사 지도: 디스크 전체, 한 칸에 %1섹터 (칸 안에서 가장 나쁜 블록의 색)</source>
        <translation>Scan map: the whole disk, %1 sectors a cell (each cell in the colour of its worst block)</translation>
    </message>
</context>
<context>
    <name>Scan_Result_Dialog</name>
    <message>
        <source>검사 결과</source>
        <translation>Scan result</translation>
    </message>
    <message>
        <source>시작섹터</source>
        <translation>Start sector</translation>
    </message>
    <message>
        <source>섹터수</source>
        <translation>Sectors</translation>
    </message>
    <message>
        <source>파티션</source>
        <translation>Partition</translation>
    </message>
    <message>
        <source>원인</source>
        <translation>Cause</translation>
    </message>
    <message>
        <source>읽을 수 없는 섹터</source>
        <translation>Unreadable sectors</translation>
    </message>
    <message>
        <source>검사가 완료되었습니다.</source>
        <translation>The scan finished.</translation>
    </message>
    <message>
        <source>검사가 중단되었습니다.</source>
        <translation>The scan stopped.</translation>
    </message>
    <message>
        <source> (디스크가 분리되었거나 응답하지 않습니다)</source>
        <translation> (the drive went away or stopped answering)</translation>
    </message>
    <message>
        <source> (디스크가 읽기 요청을 거부했습니다: %1)</source>
        <translation> (the system refused the read as malformed: %1)</translation>
    </message>
    <message>
        <source>
읽은 블록: %1    B A D 블록: %2</source>
        <translation>
Blocks read: %1    BAD blocks: %2</translation>
    </message>
    <message>
        <source>
읽을 수 없는 섹터: %1</source>
        <translation>
Unreadable sectors: %1</translation>
    </message>
    <message>
        <source> (일부 블록은 다시 읽지 못했습니다)</source>
        <translation> (some blocks were not read again)</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>Sector_Alignment</name>
    <message>
        <source>블록은 512바이트 섹터 %2개 이상이어야 합니다</source>
        <translation>a block must be at least %2 sectors of 512 bytes</translation>
    </message>
    <message>
        <source>블록은 512바이트 섹터 %2개의 배수여야 합니다</source>
        <translation>a block must be a multiple of %2 sectors of 512 bytes</translation>
    </message>
    <message>
        <source>시작 섹터는 %2의 배수여야 합니다</source>
        <translation>the start sector must be a multiple of %2</translation>
    </message>
    <message>
        <source>범위는 %2의 배수인 섹터에서 끝나야 합니다</source>
        <translation>the range must end on a multiple of %2 sectors</translation>
    </message>
    <message>
        <source>이 디스크의 논리 섹터는 %1바이트입니다: </source>
        <translation>the drive has %1-byte logical sectors: </translation>
    </message>
</context>
<context>
    <name>Self_Test</name>
    <message>
        <source>오류 없이 완료</source>
        <translation>Completed without error</translation>
    </message>
    <message>
        <source>사용자가 중지함</source>
        <translation>Aborted by host</translation>
    </message>
    <message>
        <source>재설정으로 중단됨</source>
        <translation>Interrupted by a reset</translation>
    </message>
    <message>
        <source>치명적 오류로 완료하지 못함</source>
        <translation>Not completed: fatal or unknown error</translation>
    </message>
    <message>
        <source>완료: 알 수 없는 결함 발견</source>
        <translation>Completed: unknown failure</translation>
    </message>
    <message>
        <source>완료: 전기적 결함 발견</source>
        <translation>Completed: electrical failure</translation>
    </message>
    <message>
        <source>완료: 서보(탐색) 결함 발견</source>
        <translation>Completed: servo/seek failure</translation>
    </message>
    <message>
        <source>완료: 읽기 결함 발견</source>
        <translation>Completed: read failure</translation>
    </message>
    <message>
        <source>완료: 충격 손상 발견</source>
        <translation>Completed: handling damage</translation>
    </message>
    <message>
        <source>검사 진행 중</source>
        <translation>In progress</translation>
    </message>
    <message>
        <source>알 수 없는 상태</source>
        <translation>Unknown status</translation>
    </message>
    <message>
        <source>검사 명령으로 중지됨</source>
        <translation>Aborted by a self-test command</translation>
    </message>
    <message>
        <source>컨트롤러 재설정으로 중지됨</source>
        <translation>Aborted by a controller reset</translation>
    </message>
    <message>
        <source>네임스페이스 제거로 중지됨</source>
        <translation>Aborted: namespace removed</translation>
    </message>
    <message>
        <source>포맷 명령으로 중지됨</source>
        <translation>Aborted by a format command</translation>
    </message>
    <message>
        <source>완료: 알 수 없는 구간에서 결함 발견</source>
        <translation>Completed: failure in an unknown segment</translation>
    </message>
    <message>
        <source>완료: 결함 구간 발견</source>
        <translation>Completed: failed segments</translation>
    </message>
    <message>
        <source>알 수 없는 이유로 중지됨</source>
        <translation>Aborted for an unknown reason</translation>
    </message>
    <message>
        <source>완전 삭제 작업으로 중지됨</source>
        <translation>Aborted by a sanitize operation</translation>
    </message>
    <message>
        <source>알 수 없는 결과</source>
        <translation>Unknown result</translation>
    </message>
    <message>
        <source>짧은 검사</source>
        <translation>Short test</translation>
    </message>
    <message>
        <source>확장 검사</source>
        <translation>Extended test</translation>
    </message>
    <message>
        <source>운송 검사</source>
        <translation>Conveyance test</translation>
    </message>
    <message>
        <source>선택 검사</source>
        <translation>Selective test</translation>
    </message>
    <message>
        <source>오프라인 수집</source>
        <translation>Off-line collection</translation>
    </message>
    <message>
        <source>기타 검사</source>
        <translation>Other test</translation>
    </message>
    <message>
        <source>자가 검사 진행 중: 남은 양 %1%</source>
        <translation>Self-test running: %1% remaining</translation>
    </message>
    <message>
        <source>자가 검사를 중지했습니다.</source>
        <translation>Self-test stopped.</translation>
    </message>
    <message>
        <source>자가 검사를 중지할 수 없습니다: %1</source>
        <translation>The self-test cannot be stopped: %1</translation>
    </message>
</context>
<context>
    <name>Self_Test_Panel</name>
    <message>
        <source>자가 검사는 디스크 안에서 계속 진행됩니다.<byte value="xd"/>
결과는 나중에 이 디스크의 자가 검사 기록에서 볼 수 있습니다.</source>
        <translation>The self-test goes on inside the disk.<byte value="xd"/>
Its result will be in this disk&apos;s self-test log later.</translation>
    </message>
    <message>
        <source>자가 검사를 시작하는 중입니다...</source>
        <translation>Starting the self-test...</translation>
    </message>
    <message>
        <source>자가 검사를 시작할 수 없습니다: %1</source>
        <translation>The self-test cannot be started: %1</translation>
    </message>
    <message>
        <source>디스크가 응답하지 않습니다: %1</source>
        <translation>The disk does not answer: %1</translation>
    </message>
    <message>
        <source>자가 검사가 끝났습니다: %1</source>
        <translation>The self-test has ended: %1</translation>
    </message>
    <message>
        <source>자가 검사가 끝났습니다.</source>
        <translation>The self-test has ended.</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Vantor D-PROBE</source>
        <translation>Vantor D-PROBE</translation>
    </message>
    <message>
        <source>드라이브 목록 새로고침</source>
        <translation>Refresh the drive list</translation>
    </message>
    <message>
        <source> Vantor D-PROBE </source>
        <translation> Vantor D-PROBE </translation>
    </message>
    <message>
        <source>정보 보기</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>S.M.A.R.T</source>
        <translation>S.M.A.R.T</translation>
    </message>
    <message>
        <source>배드 섹터 검사</source>
        <translation>Bad sector scan</translation>
    </message>
    <message>
        <source>데이터 삭제</source>
        <translation>Erase data</translation>
    </message>
    <message>
        <source>기술문의: </source>
        <translation>Support: </translation>
    </message>
    <message>
        <source> 정보 보기 </source>
        <translation> Information </translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Caption</translation>
    </message>
    <message>
        <source>파티션</source>
        <translation>Partition</translation>
    </message>
    <message>
        <source>파일시스템</source>
        <translation>File system</translation>
    </message>
    <message>
        <source>전체 크기</source>
        <translation>Total size</translation>
    </message>
    <message>
        <source>사용용량</source>
        <translation>Used</translation>
    </message>
    <message>
        <source>남은용량</source>
        <translation>Free</translation>
    </message>
    <message>
        <source>디스크 정보</source>
        <translation>Disk information</translation>
    </message>
    <message>
        <source>디스크 모델: </source>
        <translation>Disk model: </translation>
    </message>
    <message>
        <source>펌웨어 버전: </source>
        <translation>Firmware version: </translation>
    </message>
    <message>
        <source>시리얼 번호: </source>
        <translation>Serial number: </translation>
    </message>
    <message>
        <source>디스크 용량: </source>
        <translation>Disk capacity: </translation>
    </message>
    <message>
        <source>Type : </source>
        <translation>Type : </translation>
    </message>
    <message>
        <source>Interface : </source>
        <translation>Interface : </translation>
    </message>
    <message>
        <source>UDMA Support :</source>
        <translation>UDMA Support :</translation>
    </message>
    <message>
        <source>ATA / ATPI Level : </source>
        <translation>ATA / ATPI Level : </translation>
    </message>
    <message>
        <source>지원 기능</source>
        <translation>Supported features</translation>
    </message>
    <message>
        <source>48 Bit Address</source>
        <translation>48 Bit Address</translation>
    </message>
    <message>
        <source>Read Look Ahead</source>
        <translation>Read Look Ahead</translation>
    </message>
    <message>
        <source>Write CACHE</source>
        <translation>Write CACHE</translation>
    </message>
    <message>
        <source>Device Configuration Overlay</source>
        <translation>Device Configuration Overlay</translation>
    </message>
    <message>
        <source>Security Mode</source>
        <translation>Security Mode</translation>
    </message>
    <message>
        <source>Automatic Acoustic Management</source>
        <translation>Automatic Acoustic Management</translation>
    </message>
    <message>
        <source>Power Management</source>
        <translation>Power Management</translation>
    </message>
    <message>
        <source>CFA</source>
        <translation>CFA</translation>
    </message>
    <message>
        <source>Advanced Power Management</source>
        <translation>Advanced Power Management</translation>
    </message>
    <message>
        <source>Host Protected Area</source>
        <translation>Host Protected Area</translation>
    </message>
    <message>
        <source>Power Up In Standby</source>
        <translation>Power Up In Standby</translation>
    </message>
    <message>
        <source>No Operation</source>
        <translation>No Operation</translation>
    </message>
    <message>
        <source>Native Command Queuing</source>
        <translation>Native Command Queuing</translation>
    </message>
    <message>
        <source>TRIM</source>
        <translation>TRIM</translation>
    </message>
    <message>
        <source> S.M.A.R.T </source>
        <translation> S.M.A.R.T </translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>font-weight: bold; font-size: 19px;</source>
        <translation>font-weight: bold; font-size: 19px;</translation>
    </message>
    <message>
        <source>SMART 상태정보</source>
        <translation>SMART status</translation>
    </message>
    <message>
        <source>모 델 명: N/A</source>
        <translation>Model: N/A</translation>
    </message>
    <message>
        <source>시 리 얼: N/A</source>
        <translation>Serial: N/A</translation>
    </message>
    <message>
        <source>사 이 즈: N/A</source>
        <translation>Size: N/A</translation>
    </message>
    <message>
        <source>온       도: N/A</source>
        <translation>Temperature: N/A</translation>
    </message>
    <message>
        <source>사 용 시 간: N/A</source>
        <translation>Power-on time: N/A</translation>
    </message>
    <message>
        <source>SMART 정보 저장</source>
        <translation>Save SMART report</translation>
    </message>
    <message>
        <source> *  SMART 설명 *</source>
        <translation> *  SMART explanation *</translation>
    </message>
    <message>
        <source> 배드 섹터 검사 </source>
        <translation> Bad sector scan </translation>
    </message>
    <message>
        <source>검사 범위 설정</source>
        <translation>Scan range</translation>
    </message>
    <message>
        <source>전체영역</source>
        <translation>Whole drive</translation>
    </message>
    <message>
        <source>부분영역</source>
        <translation>Part of the drive</translation>
    </message>
    <message>
        <source>시작 섹터</source>
        <translation>Start sector</translation>
    </message>
    <message>
        <source>종료 섹터</source>
        <translation>End sector</translation>
    </message>
    <message>
        <source>파티션 선택</source>
        <translation>Choose a partition</translation>
    </message>
    <message>
        <source>블록 크기</source>
        <translation>Block size</translation>
    </message>
    <message>
        <source>1 Sector (0.5 KB)</source>
        <translation>1 Sector (0.5 KB)</translation>
    </message>
    <message>
        <source>2 Sector (1  KB)</source>
        <translation>2 Sector (1  KB)</translation>
    </message>
    <message>
        <source>4 Sector (2  KB)</source>
        <translation>4 Sector (2  KB)</translation>
    </message>
    <message>
        <source>8 Sector (4  KB)</source>
        <translation>8 Sector (4  KB)</translation>
    </message>
    <message>
        <source>16 Sector (8  KB)</source>
        <translation>16 Sector (8  KB)</translation>
    </message>
    <message>
        <source>32 Sector (16  KB)</source>
        <translation>32 Sector (16  KB)</translation>
    </message>
    <message>
        <source>64 Sector (32  KB)</source>
        <translation>64 Sector (32  KB)</translation>
    </message>
    <message>
        <source>128 Sector (64  KB)</source>
        <translation>128 Sector (64  KB)</translation>
    </message>
    <message>
        <source>256 Sector (128 KB)</source>
        <translation>256 Sector (128 KB)</translation>
    </message>
    <message>
        <source>결과 보고서 저장</source>
        <translation>Save the result report</translation>
    </message>
    <message>
        <source>시작 / 종료</source>
        <translation>Start / Stop</translation>
    </message>
    <message>
        <source>검사블록 색상표</source>
        <translation>Block colours</translation>
    </message>
    <message>
        <source>&lt;  5 ms  </source>
        <translation>&lt;  5 ms  </translation>
    </message>
    <message>
        <source>background-color: #00ff00; color: black; border: 1px solid white;</source>
        <translation>background-color: #00ff00; color: black; border: 1px solid white;</translation>
    </message>
    <message>
        <source>&lt; 20 ms </source>
        <translation>&lt; 20 ms </translation>
    </message>
    <message>
        <source>background-color: #80ff00; color: black; border: 1px solid white;</source>
        <translation>background-color: #80ff00; color: black; border: 1px solid white;</translation>
    </message>
    <message>
        <source>&lt; 50 ms </source>
        <translation>&lt; 50 ms </translation>
    </message>
    <message>
        <source>background-color: #ffff00; color: black; border: 1px solid white;</source>
        <translation>background-color: #ffff00; color: black; border: 1px solid white;</translation>
    </message>
    <message>
        <source>&lt; 150ms</source>
        <translation>&lt; 150ms</translation>
    </message>
    <message>
        <source>background-color: #f7d297; color: black; border: 1px solid white;</source>
        <translation>background-color: #f7d297; color: black; border: 1px solid white;</translation>
    </message>
    <message>
        <source>&lt; 500ms</source>
        <translation>&lt; 500ms</translation>
    </message>
    <message>
        <source>background-color: #fd8b2f; color: black; border: 1px solid white;</source>
        <translation>background-color: #fd8b2f; color: black; border: 1px solid white;</translation>
    </message>
    <message>
        <source>&gt; 500ms</source>
        <translation>&gt; 500ms</translation>
    </message>
    <message>
        <source>background-color: #ff0000; color: black; border: 1px solid white;</source>
        <translation>background-color: #ff0000; color: black; border: 1px solid white;</translation>
    </message>
    <message>
        <source>     BAD   </source>
        <translation>     BAD   </translation>
    </message>
    <message>
        <source>background-color: #000000; color: white; border: 1px solid white;</source>
        <translation>background-color: #000000; color: white; border: 1px solid white;</translation>
    </message>
    <message>
        <source>진 행 률:</source>
        <translation>Progress:</translation>
    </message>
    <message>
        <source>속      도:</source>
        <translation>Speed:</translation>
    </message>
    <message>
        <source>진행시간:</source>
        <translation>Elapsed:</translation>
    </message>
    <message>
        <source>남은시간:</source>
        <translation>Remaining:</translation>
    </message>
    <message>
        <source> 데이터 삭제 </source>
        <translation> Erase data </translation>
    </message>
    <message>
        <source>방법선택</source>
        <translation>Method</translation>
    </message>
    <message>
        <source>QGroupBox { font-weight: bold; }</source>
        <translation>QGroupBox { font-weight: bold; }</translation>
    </message>
    <message>
        <source>빠른 삭제</source>
        <translation>Quick erase</translation>
    </message>
    <message>
        <source>전체 삭제</source>
        <translation>Full erase</translation>
    </message>
    <message>
        <source>디스크정보</source>
        <translation>Disk information</translation>
    </message>
    <message>
        <source>모  델  명 : </source>
        <translation>Model : </translation>
    </message>
    <message>
        <source>시  리  얼 : </source>
        <translation>Serial : </translation>
    </message>
    <message>
        <source>전체크기 : </source>
        <translation>Total size : </translation>
    </message>
    <message>
        <source>진행 상황</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>진행률 : 0</source>
        <translation>Progress : 0</translation>
    </message>
    <message>
        <source>삭제속도 : 0 MB/s</source>
        <translation>Erase speed : 0 MB/s</translation>
    </message>
    <message>
        <source>진행시간 : 00:00:00
 </source>
        <translation>Elapsed : 00:00:00
 </translation>
    </message>
    <message>
        <source>남은시간 : 00:00:00</source>
        <translation>Remaining : 00:00:00</translation>
    </message>
    <message>
        <source>  좋음  </source>
        <translation>  Good  </translation>
    </message>
    <message>
        <source>  손상  </source>
        <translation>  Damaged  </translation>
    </message>
    <message>
        <source>  배드  </source>
        <translation>  Bad  </translation>
    </message>
    <message>
        <source>홈페이지 바로가기</source>
        <translation>Go to the homepage</translation>
    </message>
    <message>
        <source>디스크 정보 로딩 중입니다.
잠시만 기다려 주세요.</source>
        <translation>Loading the disk information.
Please wait.</translation>
    </message>
    <message>
        <source>시작시간: %1<byte value="xd"/>
종료시간: %2<byte value="xd"/>
소요시간: %3</source>
        <translation>Started: %1<byte value="xd"/>
Ended: %2<byte value="xd"/>
Took: %3</translation>
    </message>
    <message>
        <source>진행률 : </source>
        <translation>Progress : </translation>
    </message>
    <message>
        <source>속도 : </source>
        <translation>Speed : </translation>
    </message>
    <message>
        <source>진행시간 : </source>
        <translation>Elapsed : </translation>
    </message>
    <message>
        <source>남은시간 : </source>
        <translation>Remaining : </translation>
    </message>
    <message>
        <source>     * 빠른 삭제 완료 * </source>
        <translation>     * Quick erase done * </translation>
    </message>
    <message>
        <source>     * 빠른 삭제 실패 * <byte value="xd"/>
<byte value="xd"/>
디스크를 초기화하지 못했습니다.<byte value="xd"/>
원인: </source>
        <translation>     * Quick erase failed * <byte value="xd"/>
<byte value="xd"/>
The disk could not be initialised.<byte value="xd"/>
Cause: </translation>
    </message>
    <message>
        <source>	* 전체 삭제 완료 * <byte value="xd"/>
<byte value="xd"/>
</source>
        <translation>	* Full erase done * <byte value="xd"/>
<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>	* 전체 삭제 중단 * <byte value="xd"/>
<byte value="xd"/>
</source>
        <translation>	* Full erase stopped * <byte value="xd"/>
<byte value="xd"/>
</translation>
    </message>
    <message>
        <source><byte value="xd"/>
원인: </source>
        <translation><byte value="xd"/>
Cause: </translation>
    </message>
    <message>
        <source>	* 전체 삭제 실패 * <byte value="xd"/>
<byte value="xd"/>
</source>
        <translation>	* Full erase failed * <byte value="xd"/>
<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>쓰지 못한 블록: %1<byte value="xd"/>
</source>
        <translation>Blocks not written: %1<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>원인: </source>
        <translation>Cause: </translation>
    </message>
    <message>
        <source>검사 중 디스크가 분리되었습니다.<byte value="xd"/>
검사를 중단합니다.</source>
        <translation>The disk was removed during the scan.<byte value="xd"/>
The scan stops.</translation>
    </message>
    <message>
        <source>보고서를 저장할 폴더를 선택해 주세요.</source>
        <translation>Choose the folder to save the report in.</translation>
    </message>
    <message>
        <source>Vantor D_PROBE</source>
        <translation>Vantor D_PROBE</translation>
    </message>
    <message>
        <source>디바이스가 존재하지 않습니다.<byte value="xd"/>
 새로 고침 후 사용해 주세요.</source>
        <translation>The device does not exist.<byte value="xd"/>
 Refresh the drive list and try again.</translation>
    </message>
    <message>
        <source>파티션이 삭제됩니다.<byte value="xd"/>
계속 진행하시겠습니까?</source>
        <translation>The partitions will be deleted.<byte value="xd"/>
Do you want to continue?</translation>
    </message>
    <message>
        <source>모든 데이터가 삭제됩니다.<byte value="xd"/>
계속 진행하시겠습니까?</source>
        <translation>All data will be erased.<byte value="xd"/>
Do you want to continue?</translation>
    </message>
    <message>
        <source>전체 삭제하는 경우<byte value="xd"/>
데이터가 복구되지 않습니다.<byte value="xd"/>
정말로 삭제하시겠습니까?</source>
        <translation>After a full erase<byte value="xd"/>
the data cannot be recovered.<byte value="xd"/>
Do you really want to erase?</translation>
    </message>
    <message>
        <source>UDMA Support :     </source>
        <translation>UDMA Support :     </translation>
    </message>
    <message>
        <source>Interface :     </source>
        <translation>Interface :     </translation>
    </message>
    <message>
        <source>ATA / ATPI Level :     </source>
        <translation>ATA / ATPI Level :     </translation>
    </message>
    <message>
        <source>Type:     USB (Universal Serial Bus)</source>
        <translation>Type:     USB (Universal Serial Bus)</translation>
    </message>
    <message>
        <source>Interface:     N/A</source>
        <translation>Interface:     N/A</translation>
    </message>
    <message>
        <source>UDMA Support:     N/A</source>
        <translation>UDMA Support:     N/A</translation>
    </message>
    <message>
        <source>ATA / ATPI Level:     N/A</source>
        <translation>ATA / ATPI Level:     N/A</translation>
    </message>
    <message>
        <source> ( 로컬 디스크 )</source>
        <translation> ( local disk )</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/A</translation>
    </message>
    <message>
        <source>파티션이 존재하지 않습니다.</source>
        <translation>There are no partitions.</translation>
    </message>
    <message>
        <source>Type :     USB (Universal Serial Bus)</source>
        <translation>Type :     USB (Universal Serial Bus)</translation>
    </message>
    <message>
        <source>Type :     SSD (Solid State Drive)</source>
        <translation>Type :     SSD (Solid State Drive)</translation>
    </message>
    <message>
        <source>Type :     HDD (Hard Disk Drive)</source>
        <translation>Type :     HDD (Hard Disk Drive)</translation>
    </message>
    <message>
        <source>USB 디바이스는 SMART 기능을 지원하지 않습니다.</source>
        <translation>USB devices do not support SMART.</translation>
    </message>
    <message>
        <source>Type:     SSD (Solid State Drive)</source>
        <translation>Type:     SSD (Solid State Drive)</translation>
    </message>
    <message>
        <source>Type:     HDD (Hard Disk Drive)</source>
        <translation>Type:     HDD (Hard Disk Drive)</translation>
    </message>
    <message>
        <source>온        도:  N/A </source>
        <translation>Temperature:  N/A </translation>
    </message>
    <message>
        <source>사용시간:  N/A</source>
        <translation>Power-on time:  N/A</translation>
    </message>
    <message>
        <source>모  델  명</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>시  리  얼</source>
        <translation>Serial</translation>
    </message>
    <message>
        <source>전체크기</source>
        <translation>Total size</translation>
    </message>
    <message>
        <source>디스크 모델: N/A</source>
        <translation>Disk model: N/A</translation>
    </message>
    <message>
        <source>펌웨어 버전: N/A</source>
        <translation>Firmware version: N/A</translation>
    </message>
    <message>
        <source>시리얼 번호: N/A</source>
        <translation>Serial number: N/A</translation>
    </message>
    <message>
        <source>디스크 용량: N/A</source>
        <translation>Disk capacity: N/A</translation>
    </message>
    <message>
        <source>Type: N/A</source>
        <translation>Type: N/A</translation>
    </message>
    <message>
        <source>Interface: N/A</source>
        <translation>Interface: N/A</translation>
    </message>
    <message>
        <source>UDMA Support: N/A</source>
        <translation>UDMA Support: N/A</translation>
    </message>
    <message>
        <source>ATA / ATPI Level: N/A</source>
        <translation>ATA / ATPI Level: N/A</translation>
    </message>
    <message>
        <source>정확한 LBA를 입력하세요.</source>
        <translation>Enter a valid LBA.</translation>
    </message>
    <message>
        <source>검사 블록 크기보다 작습니다.<byte value="xd"/>
정확한 LBA를 입력해 주세요.</source>
        <translation>The range is smaller than the scan block.<byte value="xd"/>
Please enter a valid LBA.</translation>
    </message>
    <message>
        <source>블록 크기를 선택해 주세요.</source>
        <translation>Please choose a block size.</translation>
    </message>
    <message>
        <source>모  델  명:  </source>
        <translation>Model:  </translation>
    </message>
    <message>
        <source>시  리  얼:  N/A</source>
        <translation>Serial:  N/A</translation>
    </message>
    <message>
        <source>시  리  얼:  </source>
        <translation>Serial:  </translation>
    </message>
    <message>
        <source>전체크기:  </source>
        <translation>Total size:  </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Failed</translation>
    </message>
    <message>
        <source>온        도:  %1 °C</source>
        <translation>Temperature:  %1 °C</translation>
    </message>
    <message>
        <source>사용시간:  %1시간</source>
        <translation>Power-on time:  %1 hours</translation>
    </message>
    <message>
        <source>Vendor-specific 부분으로 제조사마다 다릅니다.</source>
        <translation>Vendor-specific: its meaning differs between makers.</translation>
    </message>
    <message>
        <source>데이터 삭제가 진행 중입니다.<byte value="xd"/>
삭제를 중단하고 종료하시겠습니까?</source>
        <translation>An erase is running.<byte value="xd"/>
Stop the erase and quit?</translation>
    </message>
    <message>
        <source>모델: %1<byte value="xd"/>
시리얼: %2<byte value="xd"/>
크기: %3 (%4 섹터)<byte value="xd"/>
<byte value="xd"/>
%5</source>
        <translation>Model: %1<byte value="xd"/>
Serial: %2<byte value="xd"/>
Size: %3 (%4 sectors)<byte value="xd"/>
<byte value="xd"/>
%5</translation>
    </message>
    <message>
        <source>삭제 후 검증</source>
        <translation>Verify after erasing</translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
읽기 검증: 중단 (%1 섹터 확인)</source>
        <translation><byte value="xd"/>
<byte value="xd"/>
Read-back: stopped (%1 sectors checked)</translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
읽기 검증: 이상 없음 (%1 섹터 모두 0)</source>
        <translation><byte value="xd"/>
<byte value="xd"/>
Read-back: clean (all %1 sectors zero)</translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
읽기 검증: 0 아닌 섹터 %1, 읽을 수 없는 섹터 %2</source>
        <translation><byte value="xd"/>
<byte value="xd"/>
Read-back: %1 sectors not zero, %2 sectors unreadable</translation>
    </message>
    <message>
        <source>검증 진행률 : </source>
        <translation>Verified : </translation>
    </message>
    <message>
        <source>보고서를 저장하지 못했습니다.
%1</source>
        <translation>The report was not saved.
%1</translation>
    </message>
    <message>
        <source>자가 검사</source>
        <translation>Self-test</translation>
    </message>
    <message>
        <source>짧은 검사</source>
        <translation>Short test</translation>
    </message>
    <message>
        <source>확장 검사</source>
        <translation>Extended test</translation>
    </message>
    <message>
        <source>중지</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>번호</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>종류</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>결과</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>남음</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>사용시간</source>
        <translation>Hours</translation>
    </message>
    <message>
        <source>첫 오류 LBA</source>
        <translation>First error LBA</translation>
    </message>
    <message>
        <source>판정 이유 보기</source>
        <translation>Show the reasons for the verdict</translation>
    </message>
    <message>
        <source> *  종합 판정: %1 *</source>
        <translation> *  Overall verdict: %1 *</translation>
    </message>
    <message>
        <source>드라이브가 보고한 값에서 문제를 찾지 못했습니다.</source>
        <translation>No problem was found in the values the drive reported.</translation>
    </message>
    <message>
        <source>이 디스크의 섹터 크기는 %1 바이트입니다.<byte value="xd"/>
블록 크기는 %2 Sector 이상, 시작 LBA는 %2의 배수,<byte value="xd"/>
끝 LBA는 %2의 배수 - 1 이어야 합니다.</source>
        <translation>This drive has %1-byte sectors.<byte value="xd"/>
The block size must be at least %2 sectors, the start LBA a multiple of %2,<byte value="xd"/>
and the end LBA a multiple of %2, minus 1.</translation>
    </message>
    <message>
        <source>디스크 %1개:</source>
        <translation>%1 drives:</translation>
    </message>
    <message>
        <source><byte value="xd"/>
%1  모델: %2  시리얼: %3  크기: %4 (%5 섹터)</source>
        <translation><byte value="xd"/>
%1  Model: %2  Serial: %3  Size: %4 (%5 sectors)</translation>
    </message>
    <message>
        <source>벤치</source>
        <translation>Bench</translation>
    </message>
    <message>
        <source>벤치에서 작업 중인 디스크가 있습니다.<byte value="xd"/>
모두 중지하고 종료하시겠습니까?</source>
        <translation>Drives are at work on the bench.<byte value="xd"/>
Stop them all and quit?</translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
이 디스크를 읽고 있는 프로그램: %1</source>
        <translation><byte value="xd"/>
<byte value="xd"/>
Programs reading this drive: %1</translation>
    </message>
    <message>
        <source>이 폴더에는 보고서를 저장할 수 없습니다.
%1</source>
        <translation>The report cannot be saved in this folder.
%1</translation>
    </message>
    <message>
        <source>알 수 없음</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>검사할 마지막 섹터 (이 섹터까지 읽습니다)</source>
        <translation>The last sector to scan (this sector is read too)</translation>
    </message>
    <message>
        <source>SMART 보고서를 저장했습니다.
%1</source>
        <translation>The SMART report was saved.
%1</translation>
    </message>
    <message>
        <source>이 드라이브의 SMART 정보를 읽을 수 없습니다.</source>
        <translation>The SMART information of this drive cannot be read.</translation>
    </message>
    <message>
        <source>항목</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>값</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>지원</source>
        <translation>Supported</translation>
    </message>
    <message>
        <source>지원 안 함</source>
        <translation>Not supported</translation>
    </message>
</context>
<context>
    <name>dprobe</name>
    <message>
        <source>%1은(는) 일반 파일이 아니라서 그대로 둡니다</source>
        <translation>%1 exists and is not a regular file; it is left alone</translation>
    </message>
    <message>
        <source>%1에 임시 파일을 만들 수 없습니다</source>
        <translation>cannot create a temporary file in %1</translation>
    </message>
    <message>
        <source>%1의 권한을 바꿀 수 없습니다</source>
        <translation>cannot set the mode of %1</translation>
    </message>
    <message>
        <source>%1을(를) 쓸 수 없습니다</source>
        <translation>cannot write %1</translation>
    </message>
    <message>
        <source>%1을(를) 디스크에 기록할 수 없습니다</source>
        <translation>cannot flush %1</translation>
    </message>
    <message>
        <source>%1을(를) 닫을 수 없습니다</source>
        <translation>cannot close %1</translation>
    </message>
    <message>
        <source>%1을(를) 바꿀 수 없습니다</source>
        <translation>cannot replace %1</translation>
    </message>
    <message>
        <source> (root 권한이 없으면 디스크가 열리지 않습니다)</source>
        <translation> (run as root: no drive opens without it)</translation>
    </message>
    <message>
        <source>시스템이 root에게도 디스크 접근을 거부합니다</source>
        <translation>the system refuses access to the drives even to root</translation>
    </message>
    <message>
        <source>%1을(를) 열 수 없습니다: %2</source>
        <translation>cannot open %1: %2</translation>
    </message>
    <message>
        <source>%1번 디스크가 없습니다 (&apos;dprobe list&apos; 참고)</source>
        <translation>no drive number %1 (see &apos;dprobe list&apos;)</translation>
    </message>
    <message>
        <source>%1을(를) 읽을 수 없습니다: %2</source>
        <translation>cannot read %1: %2</translation>
    </message>
    <message>
        <source>디스크를 찾지 못했습니다.</source>
        <translation>No drive found.</translation>
    </message>
    <message>
        <source>%1에서 SMART를 읽을 수 없습니다: %2</source>
        <translation>SMART not available on %1: %2</translation>
    </message>
    <message>
        <source>%1이(가) 이미 있습니다. 빈 폴더를 고르세요</source>
        <translation>%1 already exists; choose an empty folder</translation>
    </message>
    <message>
        <source>폴더 %1을(를) 만들 수 없습니다</source>
        <translation>cannot create the folder %1</translation>
    </message>
    <message>
        <source>디스크가 IDENTIFY DEVICE에 응답하지 않았습니다</source>
        <translation>the drive answered no IDENTIFY DEVICE</translation>
    </message>
    <message>
        <source>SMART를 읽을 수 없습니다: %1</source>
        <translation>SMART not available: %1</translation>
    </message>
    <message>
        <source>%1에 저장했습니다</source>
        <translation>Saved in %1</translation>
    </message>
    <message>
        <source>삭제를 거부했습니다: %1</source>
        <translation>erase refused: %1</translation>
    </message>
    <message>
        <source>삭제가 중단되었거나 실행되지 않았습니다: %1은(는) 일부만 삭제되었습니다.</source>
        <translation>Erase stopped or not run: %1 is only partly erased.</translation>
    </message>
    <message>
        <source>삭제 실패: 블록 %1개를 쓰지 못했습니다.</source>
        <translation>Erase FAILED: %1 block(s) could not be written.</translation>
    </message>
    <message>
        <source>블록 %1개 씀, %2개 실패, %3</source>
        <translation>%1 blocks written, %2 failed, in %3</translation>
    </message>
    <message>
        <source>D-PROBE 명령줄 디스크 진단.</source>
        <translation>D-PROBE disk diagnosis on the command line.</translation>
    </message>
    <message>
        <source>기계가 읽는 출력 (JSON).</source>
        <translation>Machine-readable output (JSON).</translation>
    </message>
    <message>
        <source>루프 장치도 나열합니다 (DPROBE_INCLUDE_LOOP=1도 같음).</source>
        <translation>List loop devices too (also DPROBE_INCLUDE_LOOP=1).</translation>
    </message>
    <message>
        <source>저장된 IDENTIFY DEVICE 블록.</source>
        <translation>Captured IDENTIFY DEVICE block.</translation>
    </message>
    <message>
        <source>저장된 SMART READ DATA 블록.</source>
        <translation>Captured SMART READ DATA block.</translation>
    </message>
    <message>
        <source>저장된 SMART READ THRESHOLDS 블록.</source>
        <translation>Captured SMART READ THRESHOLDS block.</translation>
    </message>
    <message>
        <source>검사할 첫 섹터.</source>
        <translation>First sector to scan.</translation>
    </message>
    <message>
        <source>검사할 마지막 섹터의 다음 섹터.</source>
        <translation>Sector after the last one to scan.</translation>
    </message>
    <message>
        <source>한 번에 읽는 섹터 수 (1, 2, 4 ... 256).</source>
        <translation>Sectors per read (1, 2, 4 ... 256).</translation>
    </message>
    <message>
        <source>삭제: 빈 파티션 테이블만.</source>
        <translation>Erase: an empty partition table only.</translation>
    </message>
    <message>
        <source>삭제: 빈 파티션 테이블, 그다음 전체를 0으로.</source>
        <translation>Erase: an empty partition table, then zeros everywhere.</translation>
    </message>
    <message>
        <source>metrics: 출력하는 대신 이 파일을 한 번에 바꿔 씁니다.</source>
        <translation>Metrics: replace this file atomically instead of printing.</translation>
    </message>
    <message>
        <source>언어: ko (한국어) 또는 en (영어); 기본은 로케일.</source>
        <translation>Language: ko (Korean) or en (English); the locale by default.</translation>
    </message>
    <message>
        <source>모의 디스크용 폴더를 만들 수 없습니다: %1</source>
        <translation>cannot create a folder for the demo drives: %1</translation>
    </message>
    <message>
        <source>--block-sectors는 1, 2, 4, 8, 16, 32, 64, 128 또는 256입니다</source>
        <translation>--block-sectors is 1, 2, 4, 8, 16, 32, 64, 128 or 256</translation>
    </message>
    <message>
        <source>--verify는 전체 삭제를 다시 읽습니다. 빠른 삭제는 확인할 0을 쓰지 않습니다</source>
        <translation>--verify reads back a full erase; a quick erase writes no zeros to check</translation>
    </message>
    <message>
        <source>--output에는 파일 이름이 필요합니다</source>
        <translation>--output needs a file name</translation>
    </message>
    <message>
        <source>명령이 없습니다</source>
        <translation>no verb given</translation>
    </message>
    <message>
        <source>잘못된 명령 또는 인수: %1</source>
        <translation>wrong verb or arguments: %1</translation>
    </message>
    <message>
        <source>%1%  섹터 %2  %3 MB/s  %4 / 남은 시간 %5  %6</source>
        <translation>%1%  sector %2  %3 MB/s  %4 / %5 left  %6</translation>
    </message>
    <message>
        <source>보고서를 쓰지 못했습니다: %1</source>
        <translation>the report was not written: %1</translation>
    </message>
    <message>
        <source> (각 블록의 첫 섹터):</source>
        <translation> (first sector of each block):</translation>
    </message>
    <message>
        <source>500 ms 이상 걸린 블록</source>
        <translation>Blocks of 500 ms and more</translation>
    </message>
    <message>
        <source>보고서: %1</source>
        <translation>Report: %1</translation>
    </message>
    <message>
        <source>범위는 시작 &lt; 끝 &lt;= %1이어야 합니다 (디스크의 섹터 수; 끝 섹터는 읽지 않습니다)</source>
        <translation>the range must satisfy start &lt; end &lt;= %1 (the drive&apos;s sector count; the end sector is not read)</translation>
    </message>
    <message>
        <source>%1에 보고서를 쓸 수 없습니다: %2</source>
        <translation>the report cannot be written into %1: %2</translation>
    </message>
    <message>
        <source>폴더가 없습니다</source>
        <translation>no such folder</translation>
    </message>
    <message>
        <source>%1  %2  %3  %4  시리얼 %5  %6  %7
</source>
        <translation>%1  %2  %3  %4  serial %5  %6  %7
</translation>
    </message>
    <message>
        <source>(버스 모름)</source>
        <translation>(bus unknown)</translation>
    </message>
    <message>
        <source>     %1  시작 %2  %3 섹터 (%4)
</source>
        <translation>     %1  start %2  %3 sectors (%4)
</translation>
    </message>
    <message>
        <source>온도:  </source>
        <translation>Temperature:  </translation>
    </message>
    <message>
        <source>사용시간:  </source>
        <translation>Power-on time:  </translation>
    </message>
    <message>
        <source>%1시간</source>
        <translation>%1 hours</translation>
    </message>
    <message>
        <source>빠른 삭제 완료: %1에는 빈 파티션 테이블이 있습니다. 처음과 마지막 MiB 사이의 데이터는 그대로 남아 있습니다.</source>
        <translation>Quick erase completed: %1 holds an empty partition table; the data between its first and last MiB is still there.</translation>
    </message>
    <message>
        <source>전체 삭제 완료: %1의 모든 섹터를 0으로 썼습니다 (파티션 테이블도 남지 않습니다).</source>
        <translation>Full erase completed: every sector of %1 was written with zeros (no partition table is left).</translation>
    </message>
    <message>
        <source>빠른 삭제 실패: %1을(를) 초기화하지 못했습니다.</source>
        <translation>Quick erase FAILED: %1 could not be re-initialised.</translation>
    </message>
    <message>
        <source>erase에는 &apos;dprobe info DRIVE&apos;가 보여 주는 삭제 확인 문구와 함께 --confirm이 필요합니다</source>
        <translation>erase needs --confirm with the erase confirmation &apos;dprobe info DRIVE&apos; shows</translation>
    </message>
    <message>
        <source>%1%2%  섹터 %3  %4 MB/s  %5 / 남은 시간 %6</source>
        <translation>%1%2%  sector %3  %4 MB/s  %5 / %6 left</translation>
    </message>
    <message>
        <source>검증 중 </source>
        <translation>verifying </translation>
    </message>
    <message>
        <source>삭제 보고서를 쓰지 못했습니다: %1</source>
        <translation>the erase report was not written: %1</translation>
    </message>
    <message>
        <source>0을 모두 썼으나 읽기 검증이 중단되었습니다: %1은(는) 검증되지 않았습니다.</source>
        <translation>Zeros written, read-back stopped: %1 is not verified.</translation>
    </message>
    <message>
        <source>삭제 실패: 읽기 검증에서 0이 아니거나 읽을 수 없는 섹터가 나왔습니다.</source>
        <translation>Erase FAILED: the read-back found sectors that are not zero or cannot be read.</translation>
    </message>
    <message>
        <source>삭제 실패: %1</source>
        <translation>Erase FAILED: %1</translation>
    </message>
    <message>
        <source>섹터 %1개 확인: 0이 아닌 섹터 %2개 (블록 %3개), 읽을 수 없는 섹터 %4개 (블록 %5개).</source>
        <translation>Verified %1 sectors: %2 not zero (in %3 blocks), %4 unreadable (in %5 blocks).</translation>
    </message>
    <message>
        <source>섹터 %1개 확인 후 검증 중단: 0이 아닌 섹터 %2개 (블록 %3개), 읽을 수 없는 섹터 %4개 (블록 %5개).</source>
        <translation>Verify stopped after %1 sectors: %2 not zero (in %3 blocks), %4 unreadable (in %5 blocks).</translation>
    </message>
    <message>
        <source>%1: %2 (&apos;dprobe %1 --help&apos; 참고)</source>
        <translation>%1: %2 (see &apos;dprobe %1 --help&apos;)</translation>
    </message>
    <message>
        <source>출력을 쓸 수 없습니다</source>
        <translation>the output could not be written</translation>
    </message>
    <message>
        <source>아무것도 저장하지 못했습니다.</source>
        <translation>Nothing was saved.</translation>
    </message>
    <message>
        <source>두 번째 신호로 즉시 멈췄습니다: 디스크가 마지막 읽기나 쓰기를 끝내지 못해 요약과 보고서를 쓰지 않았습니다</source>
        <translation>stopped at once by a second signal: the drive did not finish its last read or write, so no summary or report was written</translation>
    </message>
    <message>
        <source>모든 디스크: 번호, 경로, 종류, 모델, 시리얼, 크기, 버스, 파티션</source>
        <translation>every drive: number, path, kind, model, serial, size, bus, partitions</translation>
    </message>
    <message>
        <source>디스크 정보, 지오메트리, 버스, IDENTIFY 지원 기능</source>
        <translation>identity, geometry, bus and the IDENTIFY features</translation>
    </message>
    <message>
        <source>모든 디스크의 상태를 Prometheus 텍스트 형식으로 (JSON 아님);
--output FILE은 한 번에 바꿔 씁니다 (node exporter의 textfile 폴더용)</source>
        <translation>every drive&apos;s health in the Prometheus text format (not JSON);
--output FILE is replaced atomically (for the node exporter&apos;s textfile folder)</translation>
    </message>
    <message>
        <source>사용법:</source>
        <translation>Usage:</translation>
    </message>
    <message>
        <source>명령:</source>
        <translation>Verbs:</translation>
    </message>
    <message>
        <source>옵션:</source>
        <translation>Options:</translation>
    </message>
    <message>
        <source>--%1은 섹터 번호입니다 (&apos;%2&apos;는 아닙니다)</source>
        <translation>--%1 is a sector number, not &apos;%2&apos;</translation>
    </message>
    <message>
        <source>도움말을 보여 줍니다 (명령 뒤에서는 그 명령의 도움말).</source>
        <translation>Show the help, or a verb&apos;s help after the verb.</translation>
    </message>
    <message>
        <source>버전을 보여 줍니다.</source>
        <translation>Show the version.</translation>
    </message>
    <message>
        <source>%1 (&apos;dprobe --help&apos; 참고)</source>
        <translation>%1 (see &apos;dprobe --help&apos;)</translation>
    </message>
    <message>
        <source>%1 옵션은 받지 않습니다</source>
        <translation>takes no %1 option</translation>
    </message>
    <message>
        <source>%1이(가) 빠졌습니다</source>
        <translation>%1 missing</translation>
    </message>
    <message>
        <source>필요 없는 인수: &apos;%1&apos;</source>
        <translation>unexpected argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1은(는) %2 아니라 %3바이트입니다</source>
        <translation>%1 holds %3 bytes, not %2</translation>
    </message>
    <message>
        <source>512바이트 블록이</source>
        <translation>a 512-byte block</translation>
    </message>
    <message>
        <source>512바이트 로그 페이지가</source>
        <translation>a 512-byte log page</translation>
    </message>
    <message>
        <source>64바이트 오류 항목의 배수가</source>
        <translation>whole 64-byte error entries</translation>
    </message>
    <message>
        <source>564바이트 자가 검사 로그가</source>
        <translation>a 564-byte self-test log</translation>
    </message>
    <message>
        <source>오류 로그:  %1건</source>
        <translation>Error log:  %1 entries</translation>
    </message>
    <message>
        <source>  #%1  %2 시간  명령 %3  ER %4  ST %5  LBA %6
</source>
        <translation>  #%1  %2 hours  command %3  ER %4  ST %5  LBA %6
</translation>
    </message>
    <message>
        <source>자가 검사 기록:  %1건</source>
        <translation>Self-test log:  %1 entries</translation>
    </message>
    <message>
        <source>  #%1  %2  %3  남음 %4%  %5 시간  %6
</source>
        <translation>  #%1  %2  %3  remaining %4%  %5 hours  %6
</translation>
    </message>
    <message>
        <source>첫 오류 LBA %1</source>
        <translation>first error at LBA %1</translation>
    </message>
    <message>
        <source>SMART 속성 또는 NVMe 상태 로그, 온도, 사용시간,
건강 판정, 자가 검사 로그와 오류 로그</source>
        <translation>SMART attributes or the NVMe health log, temperature, power-on time,
the health verdict, the self-test and error logs</translation>
    </message>
    <message>
        <source>디스크의 자가 검사를 시작하거나 중지합니다:
--short|--extended|--conveyance|--abort [--wait];
--wait는 끝까지 지켜봅니다 (Ctrl-C는 디스크의 검사를 중지합니다)</source>
        <translation>start or abort the drive&apos;s own self-test:
--short|--extended|--conveyance|--abort [--wait];
--wait follows it to the end (Ctrl-C aborts the test on the drive)</translation>
    </message>
    <message>
        <source>저장된 블록과 로그 페이지를 해석합니다 (디스크 필요 없음):
--identify FILE [--smart FILE [--thresholds FILE] [--selftest-log FILE]
[--error-log FILE]] 또는 --nvme-health FILE [--nvme-error-log FILE]
[--nvme-selftest-log FILE]</source>
        <translation>decode captured blocks and log pages, no drive needed:
--identify FILE [--smart FILE [--thresholds FILE] [--selftest-log FILE]
[--error-log FILE]] or --nvme-health FILE [--nvme-error-log FILE]
[--nvme-selftest-log FILE]</translation>
    </message>
    <message>
        <source>디스크가 응답한 것 (identify.bin, smart_data.bin, ...,
nvme_health.bin, ...)을 DIR에 저장</source>
        <translation>save what the drive answers (identify.bin, smart_data.bin, ...,
nvme_health.bin, ...) in DIR</translation>
    </message>
    <message>
        <source>decode에는 --identify FILE 또는 --nvme-health FILE 중 하나가 필요합니다</source>
        <translation>decode needs either --identify FILE or --nvme-health FILE</translation>
    </message>
    <message>
        <source>--%1은(는) --identify와 함께 씁니다</source>
        <translation>--%1 goes with --identify</translation>
    </message>
    <message>
        <source>--%1은(는) --nvme-health와 함께 씁니다</source>
        <translation>--%1 goes with --nvme-health</translation>
    </message>
    <message>
        <source>--%1은(는) --smart와 함께 씁니다</source>
        <translation>--%1 goes with --smart</translation>
    </message>
    <message>
        <source>selftest에는 --short, --extended, --conveyance, --abort 중 하나가 필요합니다</source>
        <translation>selftest needs one of --short, --extended, --conveyance or --abort</translation>
    </message>
    <message>
        <source>모의 디스크 네 개로 작업합니다 (root 필요 없음).</source>
        <translation>Work on four simulated drives (no root needed).</translation>
    </message>
    <message>
        <source>저장된 SMART 자가 검사 로그 (06h).</source>
        <translation>Captured SMART self-test log (06h).</translation>
    </message>
    <message>
        <source>저장된 SMART 요약 오류 로그 (01h).</source>
        <translation>Captured SMART summary error log (01h).</translation>
    </message>
    <message>
        <source>저장된 NVMe 상태 로그 페이지 (02h).</source>
        <translation>Captured NVMe health log page (02h).</translation>
    </message>
    <message>
        <source>저장된 NVMe 오류 로그 페이지 (01h).</source>
        <translation>Captured NVMe error log page (01h).</translation>
    </message>
    <message>
        <source>저장된 NVMe 자가 검사 로그 (06h).</source>
        <translation>Captured NVMe self-test log (06h).</translation>
    </message>
    <message>
        <source>자가 검사: 짧은 검사.</source>
        <translation>Self-test: the short test.</translation>
    </message>
    <message>
        <source>자가 검사: 확장 검사.</source>
        <translation>Self-test: the extended test.</translation>
    </message>
    <message>
        <source>자가 검사: 운송 검사.</source>
        <translation>Self-test: the conveyance test.</translation>
    </message>
    <message>
        <source>자가 검사: 실행 중인 검사를 중지합니다.</source>
        <translation>Self-test: abort the running test.</translation>
    </message>
    <message>
        <source>자가 검사: 검사가 끝날 때까지 지켜봅니다.</source>
        <translation>Self-test: follow the test to its end.</translation>
    </message>
    <message>
        <source>%1 자가 검사를 시작할 수 없습니다: %2</source>
        <translation>cannot start the %1 self-test: %2</translation>
    </message>
    <message>
        <source>자가 검사를 시작했습니다.</source>
        <translation>Self-test started.</translation>
    </message>
    <message>
        <source>디스크가 응답을 멈췄습니다: %1</source>
        <translation>the drive stopped answering: %1</translation>
    </message>
    <message>
        <source>자가 검사 로그를 읽을 수 없습니다: %1</source>
        <translation>cannot read the self-test log: %1</translation>
    </message>
    <message>
        <source>섹터 S..E-1의 블록마다 읽는 시간을 잽니다 (기본: 디스크 전체);
BAD 블록은 섹터 단위로 다시 읽습니다; Ctrl-C로 멈춥니다</source>
        <translation>time every block of sectors S..E-1 (default: the whole drive);
the BAD blocks are read again sector by sector; Ctrl-C stops</translation>
    </message>
    <message>
        <source>--timeout은 1에서 600까지의 정수(초)입니다</source>
        <translation>--timeout is a whole number of seconds from 1 to 600</translation>
    </message>
    <message>
        <source>--export에는 파일 이름이 필요합니다</source>
        <translation>--export needs a file name</translation>
    </message>
    <message>
        <source>SCSI 명령을 받는 디스크에서 한 번의 읽기에 허용하는 초 (1 ~ 600).</source>
        <translation>Seconds one read may take where the drive takes SCSI commands (1 to 600).</translation>
    </message>
    <message>
        <source>BAD 블록과 느린 블록을 이 새 CSV 파일에 씁니다.</source>
        <translation>Write the BAD and slow blocks into this new CSV file.</translation>
    </message>
    <message>
        <source>BAD 블록을 섹터 단위로 다시 읽는 중: %1 / %2</source>
        <translation>reading the BAD blocks again sector by sector: %1 of %2</translation>
    </message>
    <message>
        <source>BAD 블록 (첫 섹터, 원인):</source>
        <translation>BAD blocks (first sector, cause):</translation>
    </message>
    <message>
        <source>읽을 수 없는 섹터:</source>
        <translation>Unreadable sectors:</translation>
    </message>
    <message>
        <source>읽을 수 없는 섹터 (일부 블록은 다시 읽지 못했습니다):</source>
        <translation>Unreadable sectors (not all blocks read again):</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>none found</translation>
    </message>
    <message>
        <source>내보내기 파일을 쓰지 못했습니다: %1: %2</source>
        <translation>the export was not written: %1: %2</translation>
    </message>
    <message>
        <source>%1이(가) 이미 있습니다. 내보내기는 새 파일만 만듭니다</source>
        <translation>%1 exists already; the export makes a new file</translation>
    </message>
    <message>
        <source>검사 중 디스크가 분리되었거나 응답하지 않습니다. 섹터 %1에서 검사를 멈췄습니다</source>
        <translation>the drive went away or stopped answering during the scan; the scan stopped at sector %1</translation>
    </message>
    <message>
        <source>섹터 %1에서 검사를 멈췄습니다: 시스템이 읽기 요청을 잘못된 요청으로 거부했습니다 (%2)</source>
        <translation>the scan stopped at sector %1: the system refused the read as malformed (%2)</translation>
    </message>
    <message>
        <source>한 번에 %1개까지의 디스크를 다룹니다</source>
        <translation>at most %1 drives at once</translation>
    </message>
    <message>
        <source>여러 디스크는 경로로 지정합니다 (&apos;%1&apos;은 목록 번호입니다; 디스크가 오가면 번호가 바뀝니다)</source>
        <translation>several drives are named by their paths (&apos;%1&apos; is a list number; numbers change as drives come and go)</translation>
    </message>
    <message>
        <source>같은 디스크가 두 번 있습니다: %1</source>
        <translation>the same drive is named twice: %1</translation>
    </message>
    <message>
        <source>종료 코드 %1</source>
        <translation>exit code %1</translation>
    </message>
    <message>
        <source>%1: %2개</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>디스크 %1개, 종료 코드 %2 (%3), %4초</source>
        <translation>%1 drives, exit code %2 (%3), %4 s</translation>
    </message>
    <message>
        <source>--export는 디스크 하나를 검사할 때만 씁니다</source>
        <translation>--export is for a scan of one drive</translation>
    </message>
    <message>
        <source>디스크가 %1개이면 --confirm도 디스크 순서대로 %1개가 필요합니다 (%2개 있음)</source>
        <translation>%1 drives need %1 --confirm texts, in the drives&apos; order (%2 given)</translation>
    </message>
    <message>
        <source>삭제: &apos;dprobe info DRIVE&apos;가 보여 주는 삭제 확인 문구;
디스크가 여럿이면 디스크마다 하나씩, 같은 순서로 되풀이합니다.</source>
        <translation>Erase: the text &apos;dprobe info DRIVE&apos; shows as the erase confirmation;
repeated for several drives, one for each, in the same order.</translation>
    </message>
    <message>
        <source>이 디스크를 읽고 있는 프로그램: %1</source>
        <translation>programs reading this drive: %1</translation>
    </message>
    <message>
        <source>%1은(는) 드라이브가 아닙니다 (%2)</source>
        <translation>%1 is not a drive (%2)</translation>
    </message>
    <message>
        <source>알 수 없음</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>검사를 멈췄습니다: 범위는 모두 읽었고, BAD 블록을 섹터 단위로 다시 읽던 중이었습니다</source>
        <translation>Scan stopped: the whole range was read; the BAD blocks were being read again sector by sector</translation>
    </message>
    <message>
        <source>섹터 %1에서 검사를 멈췄습니다</source>
        <translation>Scan stopped at sector %1</translation>
    </message>
    <message>
        <source>--%1 옵션은 한 번만 줄 수 있습니다</source>
        <translation>--%1 may be given only once</translation>
    </message>
    <message>
        <source>  #%1  SQ %2  CID %3  상태: %4  LBA %5  NSID %6
</source>
        <translation>  #%1  SQ %2  CID %3  status: %4  LBA %5  NSID %6
</translation>
    </message>
    <message>
        <source>검사 완료: 섹터 %1 ~ %2 (끝 섹터 포함), %3섹터 블록 %4개, %5</source>
        <translation>Scan completed: sectors %1 to %2 (the last one included), %4 blocks of %3 sectors in %5</translation>
    </message>
    <message>
        <source>검사 중단: 섹터 %1 ~ %2 (끝 섹터 포함), %3섹터 블록 %4개, %5</source>
        <translation>Scan stopped: sectors %1 to %2 (the last one included), %4 blocks of %3 sectors in %5</translation>
    </message>
    <message>
        <source>지금</source>
        <translation>now</translation>
    </message>
    <message>
        <source>과거</source>
        <translation>in the past</translation>
    </message>
    <message>
        <source>모델 계열:  %1 (드라이브 데이터베이스)</source>
        <translation>Model family:  %1 (drive database)</translation>
    </message>
    <message>
        <source>유형</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>실패 시점</source>
        <translation>Failed</translation>
    </message>
    <message>
        <source>고장 예측</source>
        <translation>Pre-fail</translation>
    </message>
    <message>
        <source>노화</source>
        <translation>Old-age</translation>
    </message>
    <message>
        <source> (이 모델은 분 단위로 셉니다)</source>
        <translation> (this model counts minutes)</translation>
    </message>
    <message>
        <source> (이 모델은 30초 단위로 셉니다)</source>
        <translation> (this model counts half minutes)</translation>
    </message>
    <message>
        <source> (이 모델은 초 단위로 셉니다)</source>
        <translation> (this model counts seconds)</translation>
    </message>
    <message>
        <source>document에는 --report DIR이 필요합니다</source>
        <translation>document needs --report DIR</translation>
    </message>
    <message>
        <source>; 문서를 만들지 않았습니다</source>
        <translation>; no document was made</translation>
    </message>
    <message>
        <source>문서를 쓰지 못했습니다: %1</source>
        <translation>the document was not written: %1</translation>
    </message>
    <message>
        <source>문서 번호: %1</source>
        <translation>Document number: %1</translation>
    </message>
    <message>
        <source>JSON 문서의 SHA-256: %1</source>
        <translation>SHA-256 of the JSON document: %1</translation>
    </message>
    <message>
        <source>고객에게 줄 디스크 진단 문서 (PDF, JSON, 텍스트)를 --report DIR에 씁니다:
신원, 건강 판정과 이유, 온도, 사용시간, 자가 검사 로그;
--scan은 먼저 디스크 전체를 검사해 결과를 넣습니다</source>
        <translation>write the document for the customer (PDF, JSON, text) into --report DIR:
identity, health verdict and reasons, temperature, power-on time, self-test log;
--scan scans the whole drive first and adds the result</translation>
    </message>
    <message>
        <source>DRIVE는 &apos;list&apos;의 번호, 장치 경로 (/dev/sda) 또는 이미지 파일입니다.
scan, erase, selftest는 여러 DRIVE를 한꺼번에 다룹니다 (경로로만; --json은 디스크마다의 결과와 요약;
종료 코드는 130, 1, 2, 6, 3, 8, 5, 4, 0 가운데 어느 디스크에든 있는 첫 번째).
&apos;dprobe VERB --help&apos;는 명령의 옵션을 보여 줍니다.
종료 코드: 0 완료 (scan: BAD 블록 없음), 1 실패 (scan: 디스크 분리나 무응답, 거부된 읽기 요청),
2 사용법 오류 (scan: 디스크의 논리 섹터에 맞지 않는 범위나 블록 크기도),
3 디스크가 없거나 열 수 없거나 드라이브가 아님, 4 SMART 없음, 5 검사에서 BAD 블록 발견 (scan, document --scan),
6 삭제 거부, 8 건강 판정 위험 (smart, document) 또는 자가 검사에서 결함 발견,
130 검사, 삭제 또는 자가 검사를 멈춤 (Ctrl-C, SIGTERM, SIGHUP).
</source>
        <translation>DRIVE is a number from &apos;list&apos;, a device path (/dev/sda) or an image file.
scan, erase and selftest take several DRIVEs at once (by path only; --json gives each drive&apos;s
result and a summary; the exit code is the first of 130, 1, 2, 6, 3, 8, 5, 4, 0 that any drive has).
&apos;dprobe VERB --help&apos; shows a verb&apos;s options.
Exit codes: 0 done (scan: no BAD block), 1 failed (scan: the drive went away or stopped
answering, a read refused as malformed), 2 usage (scan: also a range or block size that
does not fit the drive&apos;s logical sectors),
3 no such drive, it cannot be opened or it is not a drive, 4 no SMART, 5 the scan found BAD blocks (scan, document --scan),
6 the erase was refused, 8 the health verdict is bad (smart, document) or the self-test found a fault,
130 the scan, erase or self-test was stopped (Ctrl-C, SIGTERM, SIGHUP).
</translation>
    </message>
    <message>
        <source>검사 또는 삭제 보고서, 문서를 이 폴더에 씁니다.</source>
        <translation>Write the scan or erase report, or the document, into this folder.</translation>
    </message>
    <message>
        <source>문서: 먼저 디스크 전체를 검사합니다.</source>
        <translation>Document: scan the whole drive first.</translation>
    </message>
    <message>
        <source>문서: 작업자 이름.</source>
        <translation>Document: the operator&apos;s name.</translation>
    </message>
    <message>
        <source>문서: 고객 이름.</source>
        <translation>Document: the customer&apos;s name.</translation>
    </message>
    <message>
        <source>문서: 자산 번호.</source>
        <translation>Document: the asset tag.</translation>
    </message>
    <message>
        <source>quick: 빈 파티션 테이블; full: 그다음 전체를 0으로 씁니다;
Ctrl-C로 멈춥니다. TEXT는 &apos;dprobe info DRIVE&apos;가 보여 주는 삭제 확인 문구;
--report DIR은 삭제 보고서와 JSON 증명서를 씁니다;
--purge [--method M] [--all-namespaces]: 드라이브 자신의 완전 삭제 명령 (NVMe Format,
Sanitize); 시작되면 멈출 수 없고 Ctrl-C는 지켜보기만 멈춥니다</source>
        <translation>quick: an empty partition table; full: then zeros over the whole drive;
Ctrl-C stops. TEXT is the erase confirmation &apos;dprobe info DRIVE&apos; shows;
--report DIR writes the erase report and its JSON certificate;
--purge [--method M] [--all-namespaces]: the drive&apos;s own purge command (NVMe Format,
Sanitize); once started it cannot be stopped, Ctrl-C stops only following it</translation>
    </message>
    <message>
        <source>--method는 crypto, block, overwrite, format, security-erase 중 하나입니다</source>
        <translation>--method is one of crypto, block, overwrite, format, security-erase</translation>
    </message>
    <message>
        <source>--verify와 --verify-sample 중 하나만 씁니다</source>
        <translation>use only one of --verify and --verify-sample</translation>
    </message>
    <message>
        <source>erase에는 --quick, --full, --purge 중 하나가 필요합니다</source>
        <translation>erase needs one of --quick, --full, --purge</translation>
    </message>
    <message>
        <source>--%1은(는) --purge와 함께 씁니다</source>
        <translation>--%1 goes with --purge</translation>
    </message>
    <message>
        <source>삭제: 전체 삭제나 완전 삭제 후 디스크 전체를 다시 읽어 확인합니다.</source>
        <translation>Erase: after a full erase or a purge, read the whole drive back to check it.</translation>
    </message>
    <message>
        <source>삭제: 드라이브 자신의 완전 삭제 명령 (Purge).</source>
        <translation>Erase: the drive&apos;s own purge command (Purge).</translation>
    </message>
    <message>
        <source>완전 삭제 방법; 없으면 드라이브가 제공하는 첫 방법.</source>
        <translation>Purge method; without it the first the drive offers.</translation>
    </message>
    <message>
        <source>완전 삭제: Format이 컨트롤러의 모든 네임스페이스에 닿게 합니다.</source>
        <translation>Purge: a Format reaches every namespace of the controller.</translation>
    </message>
    <message>
        <source>완전 삭제 후 디스크의 10 % 이상을 무작위 구간으로 읽어 확인합니다.</source>
        <translation>After a purge, read at least 10 % of the drive back in random stripes.</translation>
    </message>
    <message>
        <source>검증 중 %1  %2%</source>
        <translation>verifying %1  %2%</translation>
    </message>
    <message>
        <source>드라이브 진행률 %1%</source>
        <translation>drive progress %1%</translation>
    </message>
    <message>
        <source>드라이브는 %1을(를) 계속 실행합니다 (멈출 수 없습니다). 진행 상황은 &apos;dprobe info %2&apos;이(가) 보여 줍니다.</source>
        <translation>The drive goes on with %1 (it cannot be stopped). &apos;dprobe info %2&apos; shows its progress.</translation>
    </message>
    <message>
        <source>완전 삭제 명령을 보내지 않았습니다: %1</source>
        <translation>No purge command was sent: %1</translation>
    </message>
    <message>
        <source>드라이브가 %1을(를) 거부했거나 마치지 못했습니다: %2</source>
        <translation>The drive refused or did not finish %1: %2</translation>
    </message>
    <message>
        <source>드라이브가 %1을(를) 마쳤습니다. 읽기 검증을 하지 않아 확인되지 않았습니다.</source>
        <translation>The drive finished %1. Nothing was read back, so it is not verified.</translation>
    </message>
    <message>
        <source>드라이브가 %1을(를) 마쳤으나 읽기 검증이 끝나지 않았습니다%2</source>
        <translation>The drive finished %1 but the read-back did not end%2</translation>
    </message>
    <message>
        <source>완전 삭제 실패: 읽기 검증에서 삭제 전과 같은 섹터나 읽을 수 없는 섹터가 나왔습니다.</source>
        <translation>Purge failed: the read-back found sectors as they were before, or unreadable ones.</translation>
    </message>
    <message>
        <source>완전 삭제 실패: 읽기 검증에서 0이 아니거나 읽을 수 없는 섹터가 나왔습니다.</source>
        <translation>Purge failed: the read-back found sectors that are not zero or cannot be read.</translation>
    </message>
    <message>
        <source>완전 삭제 완료: 드라이브가 %1을(를) 마쳤고 읽기 검증에서 이상이 없었습니다.</source>
        <translation>Purge done: the drive finished %1 and the read-back found nothing.</translation>
    </message>
    <message>
        <source>완전 삭제를 거부했습니다: %1</source>
        <translation>purge refused: %1</translation>
    </message>
    <message>
        <source>드라이브가 완전 삭제 기능을 알려 주지 않았습니다: %1</source>
        <translation>the drive did not tell what purge commands it offers: %1</translation>
    </message>
    <message>
        <source>이 장치(브리지)는 완전 삭제 명령을 전달하지 않습니다</source>
        <translation>this device (bridge) does not pass purge commands</translation>
    </message>
    <message>
        <source>이 드라이브에 보낼 수 있는 완전 삭제 명령이 없습니다 (D-PROBE는 NVMe Format과 Sanitize를 보냅니다)</source>
        <translation>there is no purge command to send to this drive (D-PROBE sends NVMe Format and Sanitize)</translation>
    </message>
    <message>
        <source>드라이브가 %1 방법을 제공하지 않습니다 (드라이브가 제공하는 방법: %2)</source>
        <translation>the drive does not offer the method %1 (it offers: %2)</translation>
    </message>
    <message>
        <source>드라이브가 제공하는 완전 삭제 방법이 없습니다</source>
        <translation>the drive offers no purge method</translation>
    </message>
    <message>
        <source>완전 삭제 방법 %1: %2</source>
        <translation>purge method %1: %2</translation>
    </message>
    <message>
        <source>선택 이유: %1</source>
        <translation>why: %1</translation>
    </message>
    <message>
        <source>명령이 닿는 네임스페이스: %1</source>
        <translation>namespaces the command reaches: %1</translation>
    </message>
    <message>
        <source>드라이브가 명령을 시작하면 멈출 수 없습니다. Ctrl-C는 진행 상황 보기만 멈춥니다.</source>
        <translation>Once the drive starts the command it cannot be stopped. Ctrl-C stops only following it.</translation>
    </message>
    <message>
        <source>완전 삭제 방법: %1</source>
        <translation>Purge methods: %1</translation>
    </message>
    <message>
        <source>보안 동결: %1</source>
        <translation>Security frozen: %1</translation>
    </message>
    <message>
        <source>예</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>아니요</source>
        <translation>no</translation>
    </message>
    <message>
        <source>Sanitize 진행 중: %1%</source>
        <translation>Sanitize running: %1%</translation>
    </message>
    <message>
        <source>Sanitize 실패 모드 (Sanitize 중 전원이 끊김): 새 Sanitize가 성공할 때까지 드라이브가 데이터를 읽고 쓰지 않습니다. &apos;dprobe erase DRIVE --purge&apos;로 Sanitize를 다시 실행하면 풀립니다</source>
        <translation>Sanitize failure mode (power was lost during a sanitize): the drive reads and writes no data until a new sanitize succeeds. Running a sanitize again with &apos;dprobe erase DRIVE --purge&apos; clears it</translation>
    </message>
    <message>
        <source>종합 판정:  %1 (SMART 상태: %2)</source>
        <translation>Overall verdict:  %1 (SMART status: %2)</translation>
    </message>
</context>
<context>
    <name>dprobe-gui</name>
    <message>
        <source>D-PROBE 디스크 진단 창</source>
        <translation>D-PROBE disk diagnosis window</translation>
    </message>
    <message>
        <source>루프 장치도 나열합니다 (DPROBE_INCLUDE_LOOP=1도 같음).</source>
        <translation>List loop devices too (also DPROBE_INCLUDE_LOOP=1).</translation>
    </message>
    <message>
        <source>언어: ko (한국어) 또는 en (영어); 기본은 로케일.</source>
        <translation>Language: ko (Korean) or en (English); the locale by default.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; 스타일을 찾을 수 없습니다.</source>
        <translation>Style &apos;%1&apos; not found.</translation>
    </message>
    <message>
        <source>모의 디스크용 폴더를 만들 수 없습니다: %1</source>
        <translation>cannot create a folder for the demo drives: %1</translation>
    </message>
    <message>
        <source>모의 디스크 네 개로 실행합니다 (root 필요 없음, 실제 디스크는 건드리지 않음).</source>
        <translation>Run on four simulated drives (no root needed, nothing real touched).</translation>
    </message>
</context>
</TS>
